#pragma once
// Where the settings page's load of the organization stands: loading (at the start), done, or
// failed with the failure's text. An observable value of the page's own, released with it.
#include <QObject>
#include <QString>

#include <optional>

namespace oz::settings {

struct OrgLoad {
    std::optional<QString> error;
    bool loading = true;
    friend bool operator==(const OrgLoad &, const OrgLoad &) = default;
};

class OrgLoadStatus final : public QObject
{
    Q_OBJECT

public:
    explicit OrgLoadStatus(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] const OrgLoad &value() const { return m_value; }
    // Tells the watchers only when the value differs.
    void set(OrgLoad value);

signals:
    void changed();

private:
    OrgLoad m_value;
};

} // namespace oz::settings
