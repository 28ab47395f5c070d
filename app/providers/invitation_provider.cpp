/*
 * Pairs the invitation repository with its holder. The repository is watched, not just read, so
 * invalidating its provider also replaces the holder and the state it held.
 */
#include "providers/invitation_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const InvitationRepository>> invitationRepositoryProvider{
    [](tk::Ref) { return std::make_shared<const InvitationRepository>(); }, {.name = "invitationRepositoryProvider"}};

const tk::NotifierProvider<InvitationNotifier> invitationNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<InvitationNotifier>(ref.watch(invitationRepositoryProvider)); },
    {.name = "invitationNotifierProvider"}};

} // namespace oz
