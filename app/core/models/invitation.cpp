/*
 * Converts an invitation from and to its JSON form. Reading is strict about id, email, token and
 * the organization's name, but lenient about the status and about the content of dates. Some keys
 * are checked on reading without being kept, so toJson cannot give back everything that fromJson
 * accepted.
 */
#include "core/models/invitation.h"

#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"

namespace oz {
namespace {

// The name compared without regard to case; pending for anything else.
InvitationStatus readInvitationStatus(const JsonReader &r)
{
    const std::optional<tk::JsonNode> status = r.find("status");
    if (!status)
        return InvitationStatus::pending;
    // Both sides are lowered before they are compared, so "PENDING", "Pending" and "pending" all
    // match the same value.
    const QString text = jsonTextForm(*status).toLower();
    for (const InvitationStatus value : enumValues<InvitationStatus>()) {
        if (nameText(value).toLower() == text)
            return value;
    }
    return InvitationStatus::pending;
}

// Must be text when present; text that is no date-time is no date rather than a failure.
std::optional<DateTime> readLenientDate(const JsonReader &r, std::string_view key)
{
    const std::optional<QString> text = r.optional<QString>(key);
    // No text and unreadable text both end as no date, so a caller cannot tell a missing expiry
    // from a malformed one.
    return text ? DateTime::parse(*text) : std::nullopt;
}

} // namespace

Invitation Invitation::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Invitation");
    const JsonReader organization = r.object("organization");
    Invitation invitation;
    invitation.id = r.required<QString>("id");
    invitation.email = r.required<QString>("email");
    invitation.status = readInvitationStatus(r);
    invitation.role = r.optional<QString>("role");
    invitation.expiresAt = readLenientDate(r, "expiresAt");
    invitation.organizationId = organization.optional<QString>("id");
    invitation.organizationName = organization.required<QString>("name");
    invitation.token = r.required<QString>("token");
    // Only the type of this id is checked; the value is not stored. The same goes for "createdAt"
    // below, whose result is dropped on purpose with the cast to void.
    if (const std::optional<JsonReader> invitedBy = r.optionalObject("invitedBy"))
        invitedBy->checkOptional<QString>("id");
    (void)readLenientDate(r, "createdAt");
    return invitation;
}

// The organization is nested again under its own key, the shape that fromJson reads, although the
// struct holds its id and name as flat fields.
tk::Json Invitation::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("email", email)
        .add("status", status)
        .add("role", role)
        .add("expiresAt", expiresAt)
        .addWire("organization", JsonWriter().add("name", organizationName).add("id", organizationId).take())
        .add("token", token)
        .take();
}

} // namespace oz
