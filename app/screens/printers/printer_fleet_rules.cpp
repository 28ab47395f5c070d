/*
 * Decides which printers the fleet list shows and which texts and choices go with it, without
 * keeping any state beyond two constant tables. A chip's key goes into FleetView::filter and a
 * sort's key into FleetView::sortBy; filteredPrinters() then narrows the list and orders a copy.
 * The chip counts and the list share matchesFleetFilter(), so a count and its filter cannot
 * disagree. When nothing is left to show, the last two functions choose the message and the
 * button.
 */
#include "screens/printers/printer_fleet_rules.h"

#include "core/models/printer.h"
#include "core/wire/enum_names.h"
#include "extensions/string_extension.h"
#include "screens/printers/printer_icons.h"

#include <algorithm>

namespace oz {
namespace {

// Lowers the text only. The query must already be in lower case, or a capital in it would never
// match.
bool containsLowered(const QString &text, const QString &lowerQuery)
{
    return text.toLower().contains(lowerQuery);
}

bool matchesFleetSearch(const Printer &printer, const QString &lowerQuery)
{
    return containsLowered(printer.name, lowerQuery) || containsLowered(printer.nickname, lowerQuery)
           || (printer.location && containsLowered(*printer.location, lowerQuery));
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. A new key
// here falls to the status name comparison in matchesFleetFilter() unless it gets a branch of its
// own.
const std::vector<FleetChip> &fleetChips()
{
    static const std::vector<FleetChip> chips{
        {QStringLiteral("All"), std::nullopt, std::nullopt},
        {QStringLiteral("Available"), QStringLiteral("available"), 0xFF10B981},
        {QStringLiteral("Busy"), QStringLiteral("busy"), 0xFF2563EB},
        {QStringLiteral("Maintenance"), QStringLiteral("maintenance"), 0xFFF59E0B},
        {QStringLiteral("Blocked"), QStringLiteral("blocked"), 0xFFEF4444},
    };
    return chips;
}

const std::vector<FleetSort> &fleetSorts()
{
    static const std::vector<FleetSort> sorts{
        {QStringLiteral("Sort by Name"), printerIcons::kSortAz, QStringLiteral("name")},
        {QStringLiteral("Sort by Status"), printerIcons::kFlag, QStringLiteral("status")},
        {QStringLiteral("Sort by Section"), printerIcons::kPin, QStringLiteral("section")},
        {QStringLiteral("Sort by Jobs"), printerIcons::kAssignment, QStringLiteral("jobs")},
    };
    return sorts;
}

// The four named keys are compared exactly and come first, because they do not simply compare the
// status name. Only the fallback lowers the key, so "Busy" with a capital is not the busy test but
// a search for a status of that name.
bool matchesFleetFilter(const Printer &printer, const QString &key)
{
    if (key == QLatin1String("available"))
        return printer.isAvailable();
    if (key == QLatin1String("busy"))
        return printer.isBusy();
    if (key == QLatin1String("maintenance"))
        return printer.status == PrinterStatus::maintenance;
    if (key == QLatin1String("blocked"))
        return printer.status == PrinterStatus::error;
    return nameText(printer.status) == key.toLower();
}

// Ignores the search text, so a chip's count can be higher than the number of printers listed
// while a search is typed.
int fleetCount(const std::vector<Printer> &printers, const std::optional<QString> &key)
{
    if (!key)
        return int(printers.size());
    return int(std::count_if(printers.begin(), printers.end(), [&key](const Printer &printer) { return matchesFleetFilter(printer, *key); }));
}

std::vector<Printer> filteredPrinters(const std::vector<Printer> &printers, const FleetView &view)
{
    std::vector<Printer> shown;
    // Lowered once for all printers. It is not trimmed: a single space is a query and matches only
    // texts that contain one.
    const QString query = view.search.toLower();
    for (const Printer &printer : printers) {
        if (view.filter && !matchesFleetFilter(printer, *view.filter))
            continue;
        if (!query.isEmpty() && !matchesFleetSearch(printer, query))
            continue;
        shown.push_back(printer);
    }
    // The sort is stable, so printers with equal keys keep the order of the given list.
    const auto by = [&shown](auto key, auto order) {
        std::stable_sort(shown.begin(), shown.end(), [&](const Printer &a, const Printer &b) { return order(key(a), key(b)); });
    };
    // Names and locations compare by character code, so "Zeta" comes before "alpha". Status
    // follows the enum's values, a printer without a location sorts first as an empty text, and
    // jobs run from most to fewest. An unknown sort key leaves the order as given.
    if (view.sortBy == QLatin1String("name"))
        by([](const Printer &printer) { return printer.name; }, std::less<>());
    else if (view.sortBy == QLatin1String("status"))
        by([](const Printer &printer) { return int(printer.status); }, std::less<>());
    else if (view.sortBy == QLatin1String("section"))
        by([](const Printer &printer) { return printer.location.value_or(QString()); }, std::less<>());
    else if (view.sortBy == QLatin1String("jobs"))
        by([](const Printer &printer) { return printer.completedJobs; }, std::greater<>());
    return shown;
}

bool showEmptyStateAddPrinter(bool nothingShown, const std::optional<QString> &filter)
{
    return nothingShown && (!filter || *filter == QLatin1String("available"));
}

// The search is looked at first: with both a search and a filter set, the text speaks of the
// search. Only without a search does the filter's key become part of the title.
FleetEmptyState fleetEmptyState(const FleetView &view)
{
    if (!view.search.isEmpty())
        return {QStringLiteral("No Printers Found"), QStringLiteral("Try adjusting your search or filters")};
    if (!view.filter)
        return {QStringLiteral("No Printers Available"), QStringLiteral("Add printers to start managing your fleet")};
    return {QStringLiteral("No ") + capitalize(*view.filter) + QStringLiteral(" Printers"),
            QStringLiteral("There are no printers with this status")};
}

} // namespace oz
