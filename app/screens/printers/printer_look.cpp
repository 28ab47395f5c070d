/*
 * Maps a printer's state to its look and picks its shown name. The card menu takes its status
 * entries from statusLook too, so a word or colour changed here changes there.
 */
#include "screens/printers/printer_look.h"

#include "screens/printers/printer_icons.h"

namespace oz {

PrinterLook statusLook(PrinterStatus status)
{
    switch (status) {
    case PrinterStatus::active:
        return {QStringLiteral("Ready"), 0xFF10B981, 0xFF047857, 0xFFECFDF5, printerIcons::kCheckCircle};
    case PrinterStatus::maintenance:
        return {QStringLiteral("Maintenance"), 0xFFF59E0B, 0xFFB45309, 0xFFFEF3C7, printerIcons::kWrench};
    case PrinterStatus::offline:
        return {QStringLiteral("Offline"), 0xFF94A3B8, 0xFF475569, 0xFFF1F5F9, printerIcons::kPower};
    case PrinterStatus::error:
        return {QStringLiteral("Error"), 0xFFEF4444, 0xFFDC2626, 0xFFFEE2E2, printerIcons::kAlertCircle};
    }
    // Reached only by a value outside the four statuses; the look then has an empty label and a
    // null icon.
    return {};
}

PrinterLook printingLook()
{
    return {QStringLiteral("Printing"), 0xFF2563EB, 0xFF1D4ED8, 0xFFEFF6FF, printerIcons::kPrinter};
}

PrinterLook lookOf(const Printer &printer)
{
    // A busy printer under maintenance is drawn as "Printing"; its status is left as it is.
    return printer.isBusy() ? printingLook() : statusLook(printer.status);
}

QString displayName(const Printer &printer)
{
    return printer.nickname.isEmpty() ? printer.name : printer.nickname;
}

} // namespace oz
