#pragma once
// The session's holder of the signed-in user's own account (profile and password).
#include "notifiers/account_notifier.h"

#include <toolkit/state/notifier_provider.h>

namespace oz {

extern const tk::NotifierProvider<AccountNotifier> accountNotifierProvider;

} // namespace oz
