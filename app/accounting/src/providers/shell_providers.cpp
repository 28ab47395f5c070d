#include "accounting/src/providers/shell_providers.h"

namespace oz::accounting {

const tk::NotifierProvider<PendingScanNotifier> pendingScanProvider{
    [](tk::Ref) { return std::make_unique<PendingScanNotifier>(std::nullopt); }, {.name = "pendingScanProvider"}};

} // namespace oz::accounting
