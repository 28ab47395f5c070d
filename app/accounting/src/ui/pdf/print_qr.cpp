#include "accounting/src/ui/pdf/print_qr.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace oz::accounting {

PrintQr printQrOf(const QString &text, const QRectF &square)
{
    // Asked for no size, the writer gives one cell per module.
    const ZXing::BitMatrix modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(0).encode(text.toStdWString(), 0, 0);
    PrintQr qr{.rect = square, .size = modules.width(), .dark = {}};
    qr.dark.reserve(std::size_t(qr.size * qr.size));
    for (int y = 0; y < qr.size; ++y)
        for (int x = 0; x < qr.size; ++x)
            qr.dark.push_back(modules.get(x, y));
    return qr;
}

} // namespace oz::accounting
