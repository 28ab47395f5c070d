#pragma once
// The one table of the pages the shell opens that other parts of the module build: each
// section's root screen, the new supplier bill made from a scan, the first-run setup, and the
// pages one section opens in another.
#include "accounting/src/domain/bill_scan.h"
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/ui/kit/ac_links.h"

#include <toolkit/state/ref.h>

class QWidget;

namespace oz::accounting {

[[nodiscard]] QWidget *sectionRootPage(tk::Ref ref, AcSection section);
// The document editor for a new bill filled in from `scan`.
[[nodiscard]] QWidget *scannedBillEditor(tk::Ref ref, const BillScan &scan);
// The module's links (ac_links.h) to the pages the sections build; a page still to be built has
// none and opens its placeholder.
[[nodiscard]] AcLinks sectionLinks();
// The wizard that sets the books up.
[[nodiscard]] QWidget *setupPage(tk::Ref ref);

} // namespace oz::accounting
