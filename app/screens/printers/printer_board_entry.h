#pragma once
// One entry of the printer board as its model holds it: a group's header with its count, or a
// printer's card with the current task the page found for it and whether it is selected or has
// a status change in flight. Entries compare whole, the task by identity, so a card repaints
// exactly when something it shows changed.
#include "components/row_list_model.h"
#include "core/models/printer.h"
#include "core/models/task_row.h"
#include "screens/printers/printer_board_rules.h"

#include <QString>

#include <optional>

namespace oz {

struct PrinterBoardEntry {
    std::optional<PrinterGroup> header; // set for a group's header, which shows `count`
    int count = 0;
    Printer printer;
    TaskRow task; // the printer's current task when the task cache holds it
    bool selected = false;
    bool busy = false;

    [[nodiscard]] bool isHeader() const { return header.has_value(); }
    [[nodiscard]] QString key() const
    {
        return header ? QStringLiteral("group:") + groupLabel(*header) : QStringLiteral("printer:") + printer.id;
    }
    friend bool operator==(const PrinterBoardEntry &, const PrinterBoardEntry &) = default;
};

using PrinterBoardModel = RowListModel<PrinterBoardEntry, QString>;

} // namespace oz
