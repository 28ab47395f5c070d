/*
 * Builds a printer's look from the colours it reports and a line drawing chosen by its status
 * icon's name.
 */
#include "screens/printers/phone_printer_look.h"

#include "core/models/printer.h"
#include "screens/printers/printer_icons.h"

namespace oz {
namespace {

// The names must match exactly, case included; any other name, an empty one too, gets the question
// mark, so the result is not null.
const char *phoneStatusDrawing(const QString &icon)
{
    if (icon == QLatin1String("play_circle_filled"))
        return printerIcons::kPlayCircle;
    if (icon == QLatin1String("check_circle"))
        return printerIcons::kCheckCircle;
    if (icon == QLatin1String("build_circle"))
        return printerIcons::kWrench;
    if (icon == QLatin1String("power_off"))
        return printerIcons::kPower;
    if (icon == QLatin1String("error_outline"))
        return printerIcons::kAlertCircle;
    return printerIcons::kQuestion;
}

} // namespace

PhonePrinterLook phoneLookOf(const Printer &printer)
{
    return {printer.statusColor().rgba(), printer.statusBackgroundColor().rgba(), phoneStatusDrawing(printer.statusIcon())};
}

} // namespace oz
