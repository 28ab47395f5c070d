/*
 * Builds the client companies holder without arguments, so its build depends on no other provider.
 */
#include "providers/client_companies_provider.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<ClientCompaniesNotifier> clientCompaniesProvider{
    [](tk::Ref) { return std::make_unique<ClientCompaniesNotifier>(); }, {.name = "clientCompaniesProvider"}};

} // namespace oz
