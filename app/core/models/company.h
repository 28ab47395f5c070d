#pragma once
// A client (or supplier) company of the organization: attached to projects, listed in the
// clients directory and carried by the company realtime events. Its creation time is assigned
// by the server's answer to creating it.
#include "core/models/assign_once.h"
#include "core/models/record_color.h"
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

class Company final
{
public:
    struct NewCompany {
        QString name;
        QString description;
        std::optional<QString> contactName;
        std::optional<QString> email;
        std::optional<QString> industry;
        std::optional<QString> phone;
    };

    [[nodiscard]] static Company fromJson(const tk::JsonNode &json);
    // A time-based id, the signed-in user as creator (one must be signed in), a palette colour.
    [[nodiscard]] static Company create(NewCompany company);
    // The placeholder entry the new-project form offers for creating a client.
    [[nodiscard]] static Company sample();
    [[nodiscard]] static QString getIdFromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    [[nodiscard]] const DateTime &createdAt() const { return m_createdAt.get(); }
    // None for a company made here that the server has not answered for yet.
    [[nodiscard]] const std::optional<DateTime> &createdAtIfKnown() const { return m_createdAt.ifAssigned(); }
    void setCreatedAt(DateTime createdAt) { m_createdAt.assign(createdAt); }
    [[nodiscard]] bool isCustomer() const { return kind != QLatin1String("supplier"); }

    QString id;
    QString name;
    QString description;
    bool isActive = true;
    std::optional<QString> createdBy;
    bool isSample = false;
    QString kind = QStringLiteral("customer");
    std::optional<QString> email;
    std::optional<QString> industry;
    std::optional<QString> phone;
    std::optional<QString> contactName;
    std::optional<RecordColor> color;

    friend bool operator==(const Company &, const Company &) = default;

private:
    Company() = default;

    AssignOnce<DateTime> m_createdAt{"Company.createdAt"};
};

} // namespace oz
