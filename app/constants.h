#pragma once
// Keys of the root navigator and the root scaffold messenger: process-wide, and replaced by
// the sign-out reset so that the next session's root view binds fresh ones. Code outside the
// navigator's pages (toasts) reaches the current navigator through kNavigatorKey.
#include "scaffold_messenger_key.h"

#include <toolkit/navigation/navigator_key.h>

namespace oz {

inline tk::NavigatorKey kNavigatorKey;
inline ScaffoldMessengerKey kRootScaffoldMessengerKey;

} // namespace oz
