#pragma once
// A bill scanned on the user's phone and relayed here: what was read of it (supplier, number,
// date and, when read, the total) and the choice to review it in the books or let it go.
// Answers true for "Review bill"; "Dismiss", the cross, the scrim and Escape answer false.
//
//   const bool review = co_await tk::guarded(this, showScanReceivedDialog(this, scan));
#include "accounting/src/domain/bill_scan.h"

#include <toolkit/async/future.h>

#include <QString>

class QWidget;

namespace oz::accounting {

inline constexpr int kScanReceivedWidth = 440;

// "1 page · not saved yet", "3 pages · not saved yet".
[[nodiscard]] QString scanReceivedSubtitle(std::size_t pages);

[[nodiscard]] tk::Future<bool> showScanReceivedDialog(const QWidget *context, const BillScan &scan);

} // namespace oz::accounting
