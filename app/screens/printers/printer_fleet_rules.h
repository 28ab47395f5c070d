#pragma once
// What the phone fleet list shows, as pure functions of the holder's printers and the page's
// view state: which printers a filter key matches, the chips' counts, the search, the four
// sorts, and the empty state's texts.
#include <QString>
#include <QtGui/qrgb.h>

#include <optional>
#include <vector>

namespace oz {

class Printer;

struct FleetChip {
    QString label;
    std::optional<QString> key; // none: "All"
    std::optional<QRgb> dot;    // the status colour shown before an unselected chip's label
};
// "All", "Available", "Busy", "Maintenance", "Blocked", in this order.
[[nodiscard]] const std::vector<FleetChip> &fleetChips();

struct FleetSort {
    QString label;
    const char *icon;
    QString key;
};
// "Sort by Name", "Sort by Status", "Sort by Section", "Sort by Jobs", in this order.
[[nodiscard]] const std::vector<FleetSort> &fleetSorts();

// "available": active without a job; "busy": any printer with a job; "maintenance"; "blocked":
// status error; any other key matches the printers whose status name is that key in lower case.
[[nodiscard]] bool matchesFleetFilter(const Printer &printer, const QString &key);
// Over all printers; no key counts them all.
[[nodiscard]] int fleetCount(const std::vector<Printer> &printers, const std::optional<QString> &key);

struct FleetView {
    std::optional<QString> filter;
    QString search;
    QString sortBy = QStringLiteral("name");
};
// The printers to show, in order: matched by the filter, then by the search (in lower case,
// in the name, nickname or location), then sorted by `sortBy`. The given list is left as it is.
[[nodiscard]] std::vector<Printer> filteredPrinters(const std::vector<Printer> &printers, const FleetView &view);
// Whether the empty state offers "Add Printer": nothing to show under "All" or "Available".
[[nodiscard]] bool showEmptyStateAddPrinter(bool nothingShown, const std::optional<QString> &filter);

struct FleetEmptyState {
    QString title;
    QString message;
};
[[nodiscard]] FleetEmptyState fleetEmptyState(const FleetView &view);

} // namespace oz
