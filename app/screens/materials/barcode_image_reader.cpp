/*
 * Reads the codes of a picture and puts them in reading order. The picture becomes a grey image
 * that ZXing scans in place; the valid results are reduced to their bounds, sorted by height, cut
 * into lines and sorted by left edge within each. Texts are converted last, through the index each
 * entry kept.
 */
#include "screens/materials/barcode_image_reader.h"

// The reader's text in UTF-8, the form its next release keeps alone.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace oz {

namespace {

// Where a code lies, and which of the codes read it is: the sorts move these few numbers, never
// the codes' texts.
struct PlacedBarcode {
    std::size_t index;
    int top;
    int bottom;
    int left;
    [[nodiscard]] int middle() const { return (top + bottom) / 2; }
};

// Takes the extremes of all four corners, because the first corner of a rotated code need not be
// its top left.
PlacedBarcode placedBarcodeOf(const ZXing::Result &result, std::size_t index)
{
    const ZXing::Position &corners = result.position();
    int top = corners[0].y, bottom = corners[0].y, left = corners[0].x;
    for (const ZXing::PointI &corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
        left = std::min(left, corner.x);
    }
    return {.index = index, .top = top, .bottom = bottom, .left = left};
}

ScannedBarcode scannedBarcodeOf(const ZXing::Result &result)
{
    const QString text = QString::fromStdString(result.text());
    ScannedBarcode barcode{.format = QString::fromLatin1(ZXing::ToString(result.format()))};
    if (!text.isEmpty())
        barcode.rawValue = text;
    return barcode;
}

} // namespace

std::vector<ScannedBarcode> readBarcodes(const QImage &image)
{
    if (image.isNull())
        return {};
    // The view below points into this image without copying it, so it must live until the read is
    // done. Rows are padded to four bytes, hence the explicit stride: a width of 101 has rows of
    // 104 bytes.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    const ZXing::Results results = ZXing::ReadBarcodes(view, ZXing::DecodeHints().setTryHarder(true));

    std::vector<PlacedBarcode> placed;
    placed.reserve(results.size());
    for (std::size_t index = 0; index < results.size(); ++index)
        if (results[index].isValid())
            placed.push_back(placedBarcodeOf(results[index], index));
    std::ranges::sort(placed, [](const PlacedBarcode &a, const PlacedBarcode &b) { return a.middle() < b.middle(); });

    std::vector<ScannedBarcode> ordered;
    ordered.reserve(placed.size());
    // The first code's bottom bounds the line: with top 100 and bottom 160, a code with its middle
    // at 150 joins and one at 170 starts the next line. A code's middle is not below its own
    // bottom, so each turn takes at least one code and the loop ends.
    for (auto lineStart = placed.begin(); lineStart != placed.end();) {
        const PlacedBarcode &first = *lineStart;
        auto lineEnd = std::find_if(lineStart, placed.end(),
                                    [&first](const PlacedBarcode &code) { return code.middle() > first.bottom; });
        std::stable_sort(lineStart, lineEnd, [](const PlacedBarcode &a, const PlacedBarcode &b) { return a.left < b.left; });
        for (auto code = lineStart; code != lineEnd; ++code)
            ordered.push_back(scannedBarcodeOf(results[code->index]));
        lineStart = lineEnd;
    }
    return ordered;
}

} // namespace oz
