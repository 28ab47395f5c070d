#pragma once
// The barcodes zxing-cpp reads in a picture, of every format it knows, in reading order: line
// by line from the top, each line from the left. A code joins a line when its middle lies
// within the height of the line's first code. Safe on any thread.
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

struct ScannedBarcode {
    std::optional<QString> rawValue; // none when the symbol carries no text
    QString format;                  // "Code128", "QRCode"...
};

[[nodiscard]] std::vector<ScannedBarcode> readBarcodes(const QImage &image);

} // namespace oz
