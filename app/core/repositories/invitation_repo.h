#pragma once
// The REST requests of invitations to join an organization: sending one, cancelling one, the
// organization's invitations, the signed-in user's own and accepting one by its token. Stateless; held by
// invitationRepositoryProvider.
#include "core/models/invitation.h"
#include "enums/invitation_send_status.h"

#include <QCoro/QCoroTask>

#include <vector>

namespace oz {

struct InvitationResponse final {
    Invitation data;
    InvitationSendStatus status = InvitationSendStatus::success;
};

class InvitationRepository final
{
public:
    // 201 is sent, 208 already pending; anything else fails "Error sending Invitations".
    [[nodiscard]] QCoro::Task<InvitationResponse> sendInvitation(QString email, QString role) const;
    // DELETE "/invitations/<id>"; anything but 200 fails "Error Cancelling Invitation".
    [[nodiscard]] QCoro::Task<> cancelInvitation(QString invitationId) const;
    [[nodiscard]] QCoro::Task<std::vector<Invitation>> getOrganizationInvitations() const;
    [[nodiscard]] QCoro::Task<std::vector<Invitation>> getMyInvitations() const;
    // A refusal fails with the server's "message".
    [[nodiscard]] QCoro::Task<> acceptInvitation(QString token) const;
};

} // namespace oz
