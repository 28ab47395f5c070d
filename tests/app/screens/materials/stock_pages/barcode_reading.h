#pragma once
// What zxing-cpp reads as Code 128 in an image, and a PDF's pages rendered with Qt PDF.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QStringList>

#include <vector>

namespace oz::test {

// The one Code 128 symbol in `image`; empty when none reads.
[[nodiscard]] QString readCode128(const QImage &image);

struct PdfPages {
    std::vector<QSizeF> pointSizes;
    std::vector<QImage> images; // on white, at `scale` pixels a point
    qreal scale = 1;
};
[[nodiscard]] PdfPages renderPdf(const QByteArray &pdf, qreal scale);

// The codes a sheet's pages read as, label place by label place, up to the first place that
// reads nothing on each page.
[[nodiscard]] QStringList readSheet(const PdfPages &pages, const QFont &font);

} // namespace oz::test
