/*
 * Defines the provider that builds an AccountNotifier without reading any other provider.
 */
#include "providers/account_provider.h"

namespace oz {

const tk::NotifierProvider<AccountNotifier> accountNotifierProvider{
    [](tk::Ref) { return std::make_unique<AccountNotifier>(); }, {.name = "accountNotifierProvider"}};

} // namespace oz
