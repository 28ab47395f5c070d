/*
 * Builds the inbox holder over the shared activity repository. The holder's build watches the
 * repository's provider, so a rebuilt repository brings a new holder.
 */
#include "providers/inbox_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const ActivityRepo>> activityRepoProvider{
    [](tk::Ref) { return std::make_shared<const ActivityRepo>(); }, {.name = "activityRepoProvider"}};

const tk::NotifierProvider<InboxNotifier> inboxNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<InboxNotifier>(ref.watch(activityRepoProvider)); },
    {.name = "inboxNotifierProvider"}};

} // namespace oz
