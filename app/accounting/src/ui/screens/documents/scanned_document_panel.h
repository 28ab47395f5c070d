#pragma once
// The pages of a scanned bill beside its draft, or in a dialog on a narrower window: a panel
// titled "Invoice" over a grey backdrop that scrolls through the pages in the order they were
// sent, a PDF drawn page by page, a photo as it is.
//
//   auto *pages = new ScannedDocumentPanel(scan.pages);
#include "accounting/src/domain/scan_upload.h"

#include <QWidget>

#include <vector>

namespace oz::accounting {

// From this window width on the editor shows the pages beside the form.
inline constexpr int kScannedPagesBesideWidth = 1420;

class ScannedDocumentPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit ScannedDocumentPanel(const std::vector<ScanUpload> &uploads, QWidget *parent = nullptr);
};

// The names of the uploads, joined by ", ".
[[nodiscard]] QString scannedUploadNames(const std::vector<ScanUpload> &uploads);

} // namespace oz::accounting
