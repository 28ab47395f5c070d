#pragma once
// A person who signs in: the signed-in user (CurrentUser) and the managers of a project. The
// role decides what the user may do. A user built for registration lacks its id, organization
// and creation time until the server answers; reading one of them then is an AssignOnceError.
#include "core/models/assign_once.h"
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include <optional>

namespace oz {

class User final
{
public:
    struct Contact {
        std::optional<qint64> phone;
        std::optional<QString> departmentId;
    };

    // Assigns the creation time always (none is a value), the ids only when given.
    User(std::optional<DateTime> createdAt, QString email, QString name, QString role,
         std::optional<QString> id = std::nullopt, std::optional<QString> organizationId = std::nullopt,
         Contact contact = {});
    // The user the sign-up form sends: name, e-mail and role only, everything else unassigned.
    [[nodiscard]] static User forRegistration(QString name, QString email, QString role = QStringLiteral("member"));

    [[nodiscard]] static User fromJson(const tk::JsonNode &json);
    // Never fails: the "id" of an object whose "id" is text; none for null or anything else.
    [[nodiscard]] static std::optional<QString> getIdFromJson(const tk::JsonNode &json);
    // Never fails; leaves out what is unassigned, with a console warning.
    [[nodiscard]] tk::Json toJson() const;

    [[nodiscard]] const QString &id() const { return m_id.get(); }
    [[nodiscard]] bool hasId() const { return m_id.isAssigned(); }
    void setId(QString id) { m_id.assign(std::move(id)); }
    [[nodiscard]] const QString &organizationId() const { return m_organizationId.get(); }
    [[nodiscard]] bool hasOrganizationId() const { return m_organizationId.isAssigned(); }
    [[nodiscard]] const std::optional<DateTime> &createdAt() const { return m_createdAt.get(); }
    void setCreatedAt(std::optional<DateTime> createdAt) { m_createdAt.assign(createdAt); }

    [[nodiscard]] bool isAdmin() const;
    [[nodiscard]] bool canPriceQuotes() const;
    [[nodiscard]] bool canRecordMaterials() const;
    [[nodiscard]] QString initials() const;
    [[nodiscard]] QString nameShort() const;
    [[nodiscard]] QString displayName() const;

    QString name;
    QString role;
    QString email;
    std::optional<qint64> phone;
    std::optional<QString> departmentId;

    // Both throw AssignOnceError for a user without an id.
    friend bool operator==(const User &a, const User &b) { return a.id() == b.id(); }
    friend size_t qHash(const User &user, size_t seed = 0) { return ::qHash(user.id(), seed); }

private:
    User() = default;

    AssignOnce<QString> m_id{"User.id"};
    AssignOnce<std::optional<DateTime>> m_createdAt{"User.createdAt"};
    AssignOnce<QString> m_organizationId{"User.organizationId"};
};

} // namespace oz
