/*
 * Encodes a code as a row of dark and light modules and paints it as bars with the text below.
 * ProductBarcode uses the same functions for its height and its painting, both with its own font,
 * so the two agree. An empty or unencodable code gives no modules, and then the text alone is
 * drawn.
 */
#include "components/product_barcode.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <exception>

namespace oz {

namespace {

// The quiet zone Code 128 asks on each side, in modules.
constexpr int kBarcodeQuietModules = 10;

} // namespace

std::vector<bool> code128Modules(const QString &code)
{
    if (code.isEmpty())
        return {};
    try {
        // Asking for width 0 and height 1 gives the narrowest result, one column per module and a
        // single row to read. The margin is part of the row.
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128)
                                            .setMargin(kBarcodeQuietModules)
                                            .encode(code.toStdWString(), 0, 1);
        std::vector<bool> modules(std::size_t(matrix.width()));
        for (int x = 0; x < matrix.width(); ++x)
            modules[std::size_t(x)] = matrix.get(x, 0);
        return modules;
    } catch (const std::exception &) {
        return {}; // characters outside the symbology
    }
}

qreal barcodeLabelHeight(const QFont &font)
{
    return kBarcodeBarHeight + kBarcodeTextGap + QFontMetricsF(font).height();
}

void paintBarcodeLabel(QPainter &painter, const QRectF &box, const QString &code, const QFont &font)
{
    painter.save();
    const std::vector<bool> modules = code128Modules(code);
    if (!modules.empty()) {
        // The modules, margin included, are stretched to fill the box: 120 modules in a width of
        // 240 are 2 wide each.
        const qreal module = box.width() / qreal(modules.size());
        const qreal barHeight = std::min(kBarcodeBarHeight, box.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Each run of dark modules is one rectangle, so neighbouring bars never leave a seam.
        for (std::size_t start = 0; start < modules.size();) {
            if (!modules[start]) {
                ++start;
                continue;
            }
            // end stops one past the run. With modules 2 wide, dark modules 3 to 5 make one
            // rectangle at offset 6, 6 wide.
            std::size_t end = start;
            while (end < modules.size() && modules[end])
                ++end;
            painter.drawRect(QRectF(box.left() + qreal(start) * module, box.top(), qreal(end - start) * module, barHeight));
            start = end;
        }
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF text(box.left(), box.top() + kBarcodeBarHeight + kBarcodeTextGap, box.width(), QFontMetricsF(font).height());
    // A code too wide for the box loses its middle, so its start and end stay readable.
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(code, Qt::ElideMiddle, box.width()));
    painter.restore();
}

ProductBarcode::ProductBarcode(QString code, QWidget *parent)
    : QWidget(parent)
    , m_code(std::move(code))
{
    setObjectName(QStringLiteral("productBarcode"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ProductBarcode::sizeHint() const
{
    // Rounded up so that a fractional font height does not cut the text; the fixed vertical policy
    // holds the widget to this height.
    return {240, int(std::ceil(barcodeLabelHeight(font())))};
}

QSize ProductBarcode::minimumSizeHint() const
{
    return {80, sizeHint().height()};
}

void ProductBarcode::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black on white whatever the theme, since scanners need dark bars on a light ground.
    painter.fillRect(rect(), Qt::white);
    paintBarcodeLabel(painter, QRectF(rect()), m_code, font());
}

} // namespace oz
