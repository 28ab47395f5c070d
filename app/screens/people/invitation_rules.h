#pragma once
// Whether an invitation may go out, and to which address: the typed text lower-cased and
// trimmed; not the signed-in user's own; exactly one "@"; a role chosen; and, once the
// organization is known, an address at a private domain only at the organization's own
// (compared without regard to case). The checks run in that order and the first that fails
// gives its message. Without the organization the verdict asks for it once the address and
// role pass, so a caller looks the organization up only for an invitation that may go out.
//
//   auto verdict = judgeInvitation(typed, role, ownEmail, std::nullopt);
//   if (verdict.kind == InvitationVerdict::Kind::needsOrganization)
//       verdict = judgeInvitation(typed, role, ownEmail, co_await organizations.getCurrentOrganization());
#include "core/models/organization.h"

#include <QString>

#include <optional>

namespace oz::people {

struct InvitationVerdict {
    enum class Kind { refused, needsOrganization, send };
    Kind kind = Kind::refused;
    QString address; // the form that is checked and sent
    QString refusal; // the message of a refused invitation
};

[[nodiscard]] InvitationVerdict judgeInvitation(const QString &typed, const std::optional<QString> &role,
                                                const std::optional<QString> &ownEmail,
                                                const std::optional<Organization> &organization);

} // namespace oz::people
