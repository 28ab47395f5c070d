#pragma once
// Sends an invitation by the invitation rules (judgeInvitation) for the members sheet and the
// invitations page alike: a refused address or role is toasted and nothing is sent; once they
// pass the caller is busy (so a second click sends nothing more) until the answer, the
// organization is awaited for the private-domain rule, and every outcome is toasted, a success
// with a medium haptic tick. Answers the address that went out, none otherwise.
//
//   const std::optional<QString> sent = co_await sendByInvitationRules(
//       this, m_ref, typed, m_role, [this] { return organizations.getCurrentOrganization(); },
//       [this](bool busy) { setBusy(busy); });
#include "core/models/organization.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace oz::people {

[[nodiscard]] QCoro::Task<std::optional<QString>> sendByInvitationRules(QObject *context, tk::Ref ref, QString typed,
                                                                        std::optional<QString> role,
                                                                        std::function<QCoro::Task<Organization>()> organization,
                                                                        std::function<void(bool)> setBusy);

} // namespace oz::people
