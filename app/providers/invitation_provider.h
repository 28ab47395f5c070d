#pragma once
// The session's invitations: their repository and the holder over it.
#include "core/repositories/invitation_repo.h"
#include "notifiers/invitation_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

inline const tk::Provider<std::shared_ptr<const InvitationRepository>> invitationRepositoryProvider{
    [](tk::Ref) { return std::make_shared<const InvitationRepository>(); }, {.name = "invitationRepositoryProvider"}};

inline const tk::NotifierProvider<InvitationNotifier> invitationNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<InvitationNotifier>(ref.watch(invitationRepositoryProvider)); },
    {.name = "invitationNotifierProvider"}};

} // namespace oz
