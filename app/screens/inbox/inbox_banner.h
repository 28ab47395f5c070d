#pragma once
// A strip under the inbox header while a request runs.
#include <QWidget>

namespace oz {

// It reads "Checking for new activity…" or
// "Loading newer activity…".
class InboxBanner final : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { checking, loadingNewer };
    explicit InboxBanner(Kind kind, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
};

} // namespace oz
