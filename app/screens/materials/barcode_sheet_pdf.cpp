/*
 * Lays barcode labels out on A4 pages and returns the PDF as bytes. The page layout and the row
 * height come from one helper each, so the count per page and the place of each label rest on the
 * same measures. Everything is computed in points.
 */
#include "screens/materials/barcode_sheet_pdf.h"

#include "components/product_barcode.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace oz {

namespace {

QPageLayout barcodeSheetPage()
{
    const qreal margin = BarcodeSheetLayout::kMarginMillimetres;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

qreal barcodeSheetRowHeight(const QFont &font)
{
    return barcodeLabelHeight(font) + 2 * BarcodeSheetLayout::kCellPadding;
}

} // namespace

int barcodeLabelsPerPage(const QFont &font)
{
    const QRectF paper = barcodeSheetPage().paintRect(QPageLayout::Point);
    // Only whole rows count: 750 points of paper with rows of 100 hold 7. At least one row is
    // kept, so the count per page stays above zero for the division in barcodeSheetPdf().
    const int rows = std::max(1, int(paper.height() / barcodeSheetRowHeight(font)));
    return rows * BarcodeSheetLayout::kColumns;
}

QRectF barcodeSheetLabelRect(int indexOnPage, const QFont &font)
{
    const QRectF paper = barcodeSheetPage().paintRect(QPageLayout::Point);
    const qreal cellWidth = paper.width() / BarcodeSheetLayout::kColumns;
    const qreal rowHeight = barcodeSheetRowHeight(font);
    const qreal pad = BarcodeSheetLayout::kCellPadding;
    const int row = indexOnPage / BarcodeSheetLayout::kColumns;
    const int column = indexOnPage % BarcodeSheetLayout::kColumns;
    // Measured from the corner of the sheet, margins included. With three columns, index 4 falls
    // in row 1, column 1, the middle of the second row.
    return {paper.left() + column * cellWidth + pad, paper.top() + row * rowHeight + pad, cellWidth - 2 * pad, rowHeight - 2 * pad};
}

QByteArray barcodeSheetPdf(const QStringList &codes, const QFont &font)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // One dot a point: the painter's coordinates are the sheet's.
        writer.setResolution(72);
        writer.setPageLayout(barcodeSheetPage());
        writer.setTitle(QStringLiteral("Barcodes"));
        writer.setCreator(QStringLiteral("Ozmira"));
        QPainter painter(&writer);
        // The painter starts inside the margins.
        const QPointF margin = barcodeSheetPage().paintRect(QPageLayout::Point).topLeft();
        const int perPage = barcodeLabelsPerPage(font);
        for (int index = 0; index < codes.size(); ++index) {
            const int onPage = index % perPage;
            // A page is added just before a label that needs it, so a full last page is not
            // followed by a blank one: at 21 a page, index 21 opens the second.
            if (index > 0 && onPage == 0)
                writer.newPage();
            paintBarcodeLabel(painter, barcodeSheetLabelRect(onPage, font).translated(-margin), codes[index], font);
        }
    }
    return buffer.data();
}

} // namespace oz
