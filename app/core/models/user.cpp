/*
 * Builds users from server JSON or the sign-up form, writes them back as JSON, and answers role
 * and name questions. The id, organization id and creation time are assign-once values, and
 * whether each was assigned steers what toJson writes. Role checks lower the role text first, so
 * they ignore case.
 */
#include "core/models/user.h"

#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "core/models/username_essentials.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>

namespace oz {
namespace {

const char *const kIdWarning =
    "Warning WA01: Can't return with ID from User.toJson() because ID isn't initialized yet. Possibly because this "
    "is a new user. This can be ignored";
const char *const kCreatedAtWarning =
    "Warning WA01: Can't return with createdAt from User.toJson() because createdAt isn't initialized yet. Possibly "
    "because this is a new user. This can be ignored";

QString roleLower(const QString &role) { return role.toLower(); }

} // namespace

User::User(std::optional<DateTime> createdAt, QString email, QString name, QString role, std::optional<QString> id,
           std::optional<QString> organizationId, Contact contact)
    : name(std::move(name)), role(std::move(role)), email(std::move(email)), phone(contact.phone),
      departmentId(std::move(contact.departmentId))
{
    // Assigned even when it is none, so createdAt() then returns none instead of throwing. The ids
    // below stay unassigned when not given, and reading them throws.
    m_createdAt.assign(createdAt);
    if (id)
        m_id.assign(std::move(*id));
    if (organizationId)
        m_organizationId.assign(std::move(*organizationId));
}

// Starts from the private default constructor because the public one would assign the creation
// time. Here it stays unassigned, so setCreatedAt can fill it in later.
User User::forRegistration(QString name, QString email, QString role)
{
    User user;
    user.name = std::move(name);
    user.email = std::move(email);
    user.role = std::move(role);
    return user;
}

User User::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "User");
    std::optional<QString> organizationId;
    // An organization that is missing, null or not an object leaves the organization id unassigned
    // instead of failing the user. It is opened only once it is known to be an object.
    if (const std::optional<tk::JsonNode> organization = r.find("organization"); organization && organization->isObject())
        organizationId = r.object("organization").optional<QString>("id");
    return User(r.optional<DateTime>("createdAt"), r.required<QString>("email"), r.required<QString>("name"),
                r.required<QString>("role"), r.optional<QString>("id"), organizationId,
                Contact{r.optional<qint64>("phone"), r.optional<QString>("departmentId")});
}

std::optional<QString> User::getIdFromJson(const tk::JsonNode &json)
{
    if (!json.isObject())
        return std::nullopt;
    const auto id = json.find("id");
    // The kind is tested before reading, which keeps the promise not to fail: a numeric id gives
    // none.
    if (!id || !id->isText())
        return std::nullopt;
    return JsonValue<QString>::read(*id);
}

tk::Json User::toJson() const
{
    JsonWriter writer;
    writer.add("name", name).add("role", role).add("email", email).add("phone", phone);
    writer.addReference("department", departmentId); // {"id": null} when the user has no department
    if (!m_id.isAssigned() || !m_organizationId.isAssigned())
        qDebug().noquote() << kIdWarning;
    // The organization is written only together with an id, so a user with an organization but no
    // id sends neither.
    if (m_id.isAssigned()) {
        writer.add("id", m_id.get());
        if (m_organizationId.isAssigned())
            writer.addReference("organization", m_organizationId.get());
    }
    // Asks whether a time was assigned, not whether there is one: a user decoded without a
    // creation time takes the first branch.
    if (m_createdAt.isAssigned())
        writer.add("createdAt", m_createdAt.get());
    else
        qDebug().noquote() << kCreatedAtWarning;
    return writer.take();
}

bool User::isAdmin() const
{
    return roleLower(role) == QLatin1String("admin");
}

bool User::canPriceQuotes() const
{
    const QString lower = roleLower(role);
    return lower == QLatin1String("admin") || lower == QLatin1String("manager");
}

bool User::canRecordMaterials() const
{
    // Entries must be lower case, because the role is lowered before the lookup.
    static const QStringList kRoles{"admin", "manager", "production-head", "production"};
    return kRoles.contains(roleLower(role));
}

QString User::initials() const
{
    return UsernameEssentials::initials(name);
}

QString User::nameShort() const
{
    // Repeated or trailing blanks do not make empty name pieces.
    const QStringList pieces = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Two pieces are needed for an initial: "Jane Mary Doe" gives "Jane M.", while a single word
    // returns the name as it came, blanks included. Skipping empty parts also guarantees that the
    // second piece has a first character.
    if (pieces.size() < 2)
        return name;
    return pieces[0] + QLatin1Char(' ') + pieces[1].front() + QLatin1Char('.');
}

QString User::displayName() const
{
    // An empty string has no front character, so it must return before the next step. Only the
    // first letter changes: "jane doe" gives "Jane doe".
    if (name.isEmpty())
        return name;
    return name.front().toUpper() + name.mid(1);
}

} // namespace oz
