#pragma once
// What the print-job views of the task panel show, as pure functions: the order and badges of
// the printers a job may go to, which one is chosen for the user, the line under a printer's
// nickname, and the now-printing card's title and times.
#include "core/models/printer.h"
#include "core/wire/date_time.h"

#include <QRgb>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace oz {

// The print-job views' own colours, light values read through the theme like the tokens.
inline constexpr QRgb kPrintJobGreen = 0xFF047857;    // "Available", the now-printing tile and dot
inline constexpr QRgb kPrintJobErrorInk = 0xFFDC2626; // the panel's error box

// Available printers first, then active ones busy with a job, then the rest (maintenance,
// offline, error); within each, by nickname compared by character code, so "Alpha" comes before
// "alpha". Printers alike in both keep the holder's order.
[[nodiscard]] std::vector<Printer> rankedPrinters(std::vector<Printer> printers);

// The printer chosen when the list arrives: the only available one, else none.
[[nodiscard]] std::optional<QString> preselectedPrinter(const std::vector<Printer> &printers);

// The printer's name when it differs from its nickname, then its location when it has one,
// joined by " · "; empty when neither is shown.
[[nodiscard]] QString printerDetailLine(const Printer &printer);

struct PrinterBadge {
    QString text;
    QRgb ink;
    QRgb ground;
    friend bool operator==(const PrinterBadge &, const PrinterBadge &) = default;
};

// "Current" for the job's own printer, "Available", the status of an inactive printer, or
// "Printing #" and the task of a busy one.
[[nodiscard]] PrinterBadge printerBadge(const Printer &printer, bool isCurrent);

// How long a job has been printing: "Just started" under a minute (and for a start still to
// come), then "45m", "3h 7m", "2d 5h"; whole units, truncated.
[[nodiscard]] QString elapsedText(std::chrono::microseconds elapsed);

// "since 09:05" for a start today, "since 3 Mar, 14:30" for an earlier (or later) day, in local
// time; the year is never shown.
[[nodiscard]] QString sinceText(const DateTime &start, const DateTime &now);

// The now-printing card's title: the printer's nickname, or what stands in for it.
[[nodiscard]] QString nowPrintingTitle(const std::optional<QString> &printerId, const Printer *printer);

} // namespace oz
