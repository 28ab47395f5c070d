#pragma once
// The entries of a printer card's action menu, made when it opens: view and edit, the status
// choices under their heading (the present status checked), and deletion. A printer with a
// current task may only be set Ready: the other choices and deletion are disabled with a note.
#include "core/models/printer.h"

#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

enum class CardAction { view, edit, setActive, setMaintenance, setError, setOffline, deletePrinter };

// The status a set action stands for; none for the others.
[[nodiscard]] std::optional<PrinterStatus> statusOf(CardAction action);

struct PrinterMenuItem {
    enum class Kind { entry, heading, divider };
    Kind kind = Kind::entry;
    QString label;
    const char *icon = nullptr;
    std::optional<QRgb> iconColor; // the kit's grey when none
    std::optional<QRgb> textColor; // the kit's ink when none
    bool enabled = true;
    QString note;         // under the label, for a disabled entry
    bool checked = false; // the printer's present status
    std::optional<CardAction> action;
    friend bool operator==(const PrinterMenuItem &, const PrinterMenuItem &) = default;
};

[[nodiscard]] std::vector<PrinterMenuItem> printerMenuItems(const Printer &printer);

} // namespace oz
