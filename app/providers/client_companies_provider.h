#pragma once
// The session's client companies (see ClientCompaniesNotifier); the screens read the list and
// never change it themselves.
#include "notifiers/client_companies_notifier.h"

#include <toolkit/state/notifier_provider.h>

#include <memory>

namespace oz {

inline const tk::NotifierProvider<ClientCompaniesNotifier> clientCompaniesProvider{
    [](tk::Ref) { return std::make_unique<ClientCompaniesNotifier>(); }, {.name = "clientCompaniesProvider"}};

} // namespace oz
