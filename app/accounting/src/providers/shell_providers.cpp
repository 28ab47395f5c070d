/*
 * Creates each notifier inside its provider's builder, so every container gets its own instance
 * and two openings of the module share no state.
 */
#include "accounting/src/providers/shell_providers.h"

namespace oz::accounting {

const tk::NotifierProvider<tk::ValueNotifier<AcSection>> sectionProvider{
    [](tk::Ref) { return std::make_unique<tk::ValueNotifier<AcSection>>(AcSection::dashboard); }, {.name = "sectionProvider"}};

const tk::NotifierProvider<tk::ValueNotifier<bool>> navCollapsedProvider{
    [](tk::Ref) { return std::make_unique<tk::ValueNotifier<bool>>(false); }, {.name = "navCollapsedProvider"}};

const tk::NotifierProvider<tk::ValueNotifier<bool>> collapseHintProvider{
    [](tk::Ref) { return std::make_unique<tk::ValueNotifier<bool>>(false); }, {.name = "collapseHintProvider"}};

// Starts with nothing waiting, so a reader must check for a scan before using it.
const tk::NotifierProvider<PendingScanNotifier> pendingScanProvider{
    [](tk::Ref) { return std::make_unique<PendingScanNotifier>(std::nullopt); }, {.name = "pendingScanProvider"}};

} // namespace oz::accounting
