#pragma once
// The keys of one session's root navigator and root scaffold messenger. A new container makes
// new keys, so the next session's App binds fresh ones without a reset by hand; code outside
// the navigator's pages (the toast layer) reaches the session's navigator through
// navigatorKeyProvider.
#include "core/app_routes/scaffold_messenger_key.h"

#include <toolkit/navigation/navigator_key.h>
#include <toolkit/state/provider.h>

namespace oz {

extern const tk::Provider<tk::NavigatorKey> navigatorKeyProvider;
extern const tk::Provider<ScaffoldMessengerKey> rootScaffoldMessengerKeyProvider;

} // namespace oz
