#pragma once
// The two ways into a scanned supplier's bill. On the computer: the bill's files are chosen and
// read, the reading comes back here. On a phone-wide window: pages are photographed, picked
// from the photo library or chosen as files, read and relayed to the user's computers, where
// the bill is reviewed; the phone reviews it only when asked to. Each answers the scan to open
// in the bill editor, none when there is nothing to review here.
//
//   const std::optional<BillScan> scan = co_await tk::guarded(this, pickAndScanInvoice(this));
#include "accounting/src/domain/bill_scan.h"
#include "accounting/src/domain/scan_upload.h"

#include <toolkit/channels/host_file_selector.h>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QWidget;

namespace oz::accounting {

// The most pages one scan takes from the camera or the photo library.
inline constexpr int kScanMaxPhonePages = 10;

// The one file-type group of a bill's files.
[[nodiscard]] tk::host::FileTypeGroup invoiceFileTypes();

[[nodiscard]] QCoro::Task<std::optional<BillScan>> pickAndScanInvoice(QWidget *context);
[[nodiscard]] QCoro::Task<std::optional<BillScan>> scanInvoiceToComputer(QWidget *context);
// The pages gathered on a phone, possibly none; nothing when the choice of source is dismissed.
[[nodiscard]] QCoro::Task<std::optional<std::vector<ScanUpload>>> pickPagesOnPhone(QWidget *context);

} // namespace oz::accounting
