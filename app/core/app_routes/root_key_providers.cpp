/*
 * Defines the two key providers; each key is made by a function that ignores its Ref, so neither
 * key depends on another provider's state.
 */
#include "core/app_routes/root_key_providers.h"

namespace oz {

const tk::Provider<tk::NavigatorKey> navigatorKeyProvider{[](tk::Ref) { return tk::NavigatorKey(); },
                                                          {.name = "navigatorKeyProvider"}};

const tk::Provider<ScaffoldMessengerKey> rootScaffoldMessengerKeyProvider{[](tk::Ref) { return ScaffoldMessengerKey(); },
                                                                          {.name = "rootScaffoldMessengerKeyProvider"}};

} // namespace oz
