/*
 * Builds a card's menu as plain data and turns a chosen action back into a status.
 * printerMenuItems asks once whether the printer is busy and derives the disabled entries and
 * their notes from that. Its table pairs statuses with actions and statusOf holds the opposite
 * direction, so a new status has to be added to both.
 */
#include "screens/printers/printer_menu_items.h"

#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_look.h"

namespace oz {

std::optional<PrinterStatus> statusOf(CardAction action)
{
    switch (action) {
    case CardAction::setActive:
        return PrinterStatus::active;
    case CardAction::setMaintenance:
        return PrinterStatus::maintenance;
    case CardAction::setError:
        return PrinterStatus::error;
    case CardAction::setOffline:
        return PrinterStatus::offline;
    // Viewing, editing and deleting set no status.
    default:
        return std::nullopt;
    }
}

std::vector<PrinterMenuItem> printerMenuItems(const Printer &printer)
{
    using Kind = PrinterMenuItem::Kind;
    const bool busy = printer.isBusy();
    const QString busyNote = busy ? QStringLiteral("Printer is busy") : QString();
    // Named initialisers must follow the order in which the fields are declared; fields left out
    // keep their defaults, so these entries are enabled and the divider has no action.
    std::vector<PrinterMenuItem> items{
        {.label = QStringLiteral("View details"), .icon = printerIcons::kEye, .action = CardAction::view},
        {.label = QStringLiteral("Edit details"), .icon = printerIcons::kPencil, .action = CardAction::edit},
        {.kind = Kind::divider, .enabled = false},
        {.kind = Kind::heading, .label = QStringLiteral("SET STATUS"), .enabled = false},
    };
    // The order here is the order shown in the menu.
    const struct {
        PrinterStatus status;
        CardAction action;
    } choices[] = {{PrinterStatus::active, CardAction::setActive},
                   {PrinterStatus::maintenance, CardAction::setMaintenance},
                   {PrinterStatus::offline, CardAction::setOffline},
                   {PrinterStatus::error, CardAction::setError}};
    for (const auto &choice : choices) {
        const PrinterLook look = statusLook(choice.status);
        // Ready stays open to a busy printer, so it also carries no note.
        const bool ready = choice.status == PrinterStatus::active;
        // The check follows the stored status and not the drawn look: a busy printer whose status
        // is active has "Ready" checked while lookOf gives "Printing".
        items.push_back({.label = look.label,
                         .icon = look.icon,
                         .iconColor = look.color,
                         .enabled = ready || !busy,
                         .note = ready ? QString() : busyNote,
                         .checked = printer.status == choice.status,
                         .action = choice.action});
    }
    items.push_back({.kind = Kind::divider, .enabled = false});
    // Deletion has its own note, because the job has to end first.
    items.push_back({.label = QStringLiteral("Delete printer"),
                     .icon = printerIcons::kBin,
                     .iconColor = 0xFFEF4444,
                     .textColor = 0xFFDC2626,
                     .enabled = !busy,
                     .note = busy ? QStringLiteral("Finish the current job first") : QString(),
                     .action = CardAction::deletePrinter});
    return items;
}

} // namespace oz
