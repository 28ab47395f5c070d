/*
 * Decides from its arguments alone and keeps no state, so a caller can run it a second time with
 * the organization filled in: the earlier checks simply repeat on the same text before the domain
 * rule is reached.
 */
#include "screens/people/invitation_rules.h"

#include "extensions/email.h"

namespace oz::people {

InvitationVerdict judgeInvitation(const QString &typed, const std::optional<QString> &role,
                                  const std::optional<QString> &ownEmail, const std::optional<Organization> &organization)
{
    using Kind = InvitationVerdict::Kind;
    const QString address = typed.toLower().trimmed();
    const auto refused = [&address](const char *message) {
        return InvitationVerdict{.kind = Kind::refused, .address = address, .refusal = QString::fromUtf8(message)};
    };
    if (ownEmail && address == *ownEmail)
        return refused("You can't invite yourself.");
    if (address.isEmpty() || !EmailStringExtension::isEmail(address))
        return refused("Enter a valid email address.");
    if (!role)
        return refused("Please select a role for this member.");
    if (!organization)
        return {.kind = Kind::needsOrganization, .address = address, .refusal = {}};
    const std::optional<QString> &privateDomain = organization->privateDomain;
    // No private domain, an empty one, or an address that isPrivateEmail turns down skips this
    // rule. The address is already lower-cased, so a domain stored as "Corp.Example" is lowered to
    // "corp.example" before the two are compared.
    if (privateDomain && !privateDomain->isEmpty() && EmailStringExtension::isPrivateEmail(address)
        && address.section(QLatin1Char('@'), 1) != privateDomain->toLower())
        return refused("This email's domain doesn't match your organisation's private domain.");
    return {.kind = Kind::send, .address = address, .refusal = {}};
}

} // namespace oz::people
