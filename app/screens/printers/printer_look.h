#pragma once
// How the printer workspace draws a printer's live state: one look per state (its word, main
// colour, ink, tint and icon), the look a printer is drawn in, and the name it is shown by.
// Looks are small values made on each use; their colours are light-look values that the
// screen's theme tones.
#include "core/models/printer.h"

#include <QRgb>
#include <QString>

namespace oz {

struct PrinterLook {
    QString label;
    QRgb color;
    QRgb ink;
    QRgb tint;
    const char *icon; // a line drawing on the 24-point grid
};

[[nodiscard]] PrinterLook statusLook(PrinterStatus status);
// The printing look while the printer has a current task, whatever its status.
[[nodiscard]] PrinterLook printingLook();
[[nodiscard]] PrinterLook lookOf(const Printer &printer);
// The nickname unless it is empty (spaces count as a nickname), else the name.
[[nodiscard]] QString displayName(const Printer &printer);

} // namespace oz
