#pragma once
// A QR code of a text as the page model draws it: its modules, encoded by zxing-cpp with no
// quiet zone of its own (the painter gives it a white one), filling a square.
#include "accounting/src/ui/pdf/print_page.h"

#include <QRectF>
#include <QString>

namespace oz::accounting {

// Throws std::invalid_argument when the text does not fit a QR code.
[[nodiscard]] PrintQr printQrOf(const QString &text, const QRectF &square);

} // namespace oz::accounting
