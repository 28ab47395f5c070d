#pragma once
// The session's invitations: their repository and the holder over it.
#include "core/repositories/invitation_repo.h"
#include "notifiers/invitation_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const InvitationRepository>> invitationRepositoryProvider;
extern const tk::NotifierProvider<InvitationNotifier> invitationNotifierProvider;

} // namespace oz
