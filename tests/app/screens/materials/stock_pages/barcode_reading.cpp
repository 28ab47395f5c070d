/*
 * Reads labels back from pictures and PDF sheets, so that tests can compare what scans with the
 * codes that went in. renderPdf keeps its scale with the images, and readSheet uses that scale to
 * cut out each label's place and hands the piece to readCode128. The font must be the one the
 * sheet was drawn with, as the places depend on it.
 */
#include "barcode_reading.h"

#include "screens/materials/barcode_sheet_pdf.h"

// The reader's text in UTF-8, the form its next release keeps alone.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>

namespace oz::test {

QString readCode128(const QImage &image)
{
    // One byte a pixel, as Lum expects. The view only points into this image, so the image must
    // outlive it, and the row length is passed because QImage pads its rows.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::Code128).setTryHarder(true));
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

PdfPages renderPdf(const QByteArray &pdf, qreal scale)
{
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Declared after the buffer it reads from, so it is destroyed first.
    QPdfDocument document;
    document.load(&buffer);
    PdfPages pages;
    pages.scale = scale;
    for (int page = 0; page < document.pageCount(); ++page) {
        const QSizeF size = document.pagePointSize(page);
        pages.pointSizes.push_back(size);
        const QImage image = document.render(page, (size * scale).toSize());
        QImage onWhite(image.size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter(&onWhite).drawImage(0, 0, image);
        pages.images.push_back(onWhite);
    }
    return pages;
}

QStringList readSheet(const PdfPages &pages, const QFont &font)
{
    QStringList codes;
    const int perPage = barcodeLabelsPerPage(font);
    for (const QImage &page : pages.images) {
        for (int place = 0; place < perPage; ++place) {
            const QRectF label = barcodeSheetLabelRect(place, font);
            const QRect pixels(QPointF(label.topLeft() * pages.scale).toPoint(), QPointF(label.bottomRight() * pages.scale).toPoint());
            const QString code = readCode128(page.copy(pixels));
            if (code.isEmpty())
                break;
            codes << code;
        }
    }
    return codes;
}

} // namespace oz::test
