#pragma once
// The session's client companies (see ClientCompaniesNotifier); the screens read the list and
// never change it themselves.
#include "notifiers/client_companies_notifier.h"

#include <toolkit/state/notifier_provider.h>

namespace oz {

extern const tk::NotifierProvider<ClientCompaniesNotifier> clientCompaniesProvider;

} // namespace oz
