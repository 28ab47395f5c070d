#pragma once
// The key of the root navigator: process-wide, and replaced by the sign-out reset so that the
// next session's root view binds a fresh one. Code outside the
// navigator's pages (toasts) reaches the current navigator through kNavigatorKey.
#include <toolkit/navigation/navigator_key.h>

namespace oz {

inline tk::NavigatorKey kNavigatorKey;

} // namespace oz
