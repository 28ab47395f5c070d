#pragma once
// The printed sheet of barcode labels: A4 pages with 2 cm margins, the labels three to a row
// in list order as ProductBarcode draws them, as many rows to a page as fit and as many pages
// as the list needs; an empty list gives one empty page. Pure painting on a PDF writer, so it
// runs on a worker thread.
#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QStringList>

namespace oz {

struct BarcodeSheetLayout {
    static constexpr int kColumns = 3;
    static constexpr qreal kMarginMillimetres = 20;
    static constexpr qreal kCellPadding = 8; // points around each label
};

// How many labels one page holds with the text in `font` (a pixel-sized font: a pixel is a
// point on the sheet).
[[nodiscard]] int barcodeLabelsPerPage(const QFont &font);
// Where the label at `indexOnPage` stands on its page, in points from the paper's corner.
[[nodiscard]] QRectF barcodeSheetLabelRect(int indexOnPage, const QFont &font);
[[nodiscard]] QByteArray barcodeSheetPdf(const QStringList &codes, const QFont &font);

} // namespace oz
