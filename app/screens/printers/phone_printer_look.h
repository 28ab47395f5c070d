#pragma once
// How the phone printer screens draw a printer's state: the record's own status label and
// colours, and the line drawing of its status icon.
#include <QtGui/qrgb.h>

namespace oz {

class Printer;

struct PhonePrinterLook {
    QRgb colour;
    QRgb background;
    const char *icon; // a line drawing on the 24-point grid
};

[[nodiscard]] PhonePrinterLook phoneLookOf(const Printer &printer);

} // namespace oz
