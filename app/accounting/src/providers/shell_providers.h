#pragma once
// The accounting shell's own state, in the module's provider container, so each opening of the
// module starts afresh: the section on show (the dashboard at first), whether the navigation
// pane is folded to icons, whether the hint to fold it is up, and a scanned bill waiting to be
// opened as a new purchase bill (the module overrides it with the scan it was opened with).
#include "accounting/src/domain/bill_scan.h"
#include "accounting/src/providers/ac_section.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/value_notifier.h>

#include <optional>

namespace oz::accounting {

using PendingScanNotifier = tk::ValueNotifier<std::optional<BillScan>>;

extern const tk::NotifierProvider<tk::ValueNotifier<AcSection>> sectionProvider;
extern const tk::NotifierProvider<tk::ValueNotifier<bool>> navCollapsedProvider;
extern const tk::NotifierProvider<tk::ValueNotifier<bool>> collapseHintProvider;
extern const tk::NotifierProvider<PendingScanNotifier> pendingScanProvider;

} // namespace oz::accounting
