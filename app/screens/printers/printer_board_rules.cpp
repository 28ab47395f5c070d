/*
 * Turns the flat list of printers into what the board shows: groups, chip counts, the face of the
 * board area and the card grid. printerBoard puts each printer through matchesSearch and groupOf,
 * and boardFace then weighs the result against the loading state. The functions keep no state
 * between calls. A PrinterGroup's number is the index into the four-entry tables here, so its
 * enumerators, kPrinterGroups and those tables have to change together.
 */
#include "screens/printers/printer_board_rules.h"

#include "screens/printers/printer_look.h"

#include <algorithm>
#include <cmath>

namespace oz {

PrinterGroup groupOf(const Printer &printer)
{
    if (printer.isBusy())
        return PrinterGroup::printing;
    switch (printer.status) {
    case PrinterStatus::active:
        return PrinterGroup::ready;
    case PrinterStatus::maintenance:
    case PrinterStatus::error:
        return PrinterGroup::attention;
    case PrinterStatus::offline:
        return PrinterGroup::offline;
    }
    // Catches a status value that no case names, so that such a printer still lands in a group.
    return PrinterGroup::offline;
}

// A header entry builds its key from this label, so two groups with the same label would share one
// key in the model.
QString groupLabel(PrinterGroup group)
{
    static const std::array<QString, 4> labels{QStringLiteral("Printing"), QStringLiteral("Needs attention"),
                                               QStringLiteral("Ready"), QStringLiteral("Offline")};
    return labels[std::size_t(group)];
}

QString groupDescription(PrinterGroup group)
{
    static const std::array<QString, 4> descriptions{
        QStringLiteral("Running a job right now"), QStringLiteral("Faults and maintenance"),
        QStringLiteral("Idle and available for the next job"), QStringLiteral("Powered off or unreachable")};
    return descriptions[std::size_t(group)];
}

QRgb groupColor(PrinterGroup group)
{
    static constexpr std::array<QRgb, 4> colours{0xFF2563EB, 0xFFF59E0B, 0xFF10B981, 0xFF94A3B8};
    return colours[std::size_t(group)];
}

QString searchKey(const QString &text)
{
    return text.trimmed().toLower();
}

// `key` has to come from searchKey: the printer's texts are lowered here but the key is not, so a
// key with a capital would match nothing.
bool matchesSearch(const Printer &printer, const QString &key)
{
    if (key.isEmpty())
        return true;
    return printer.name.toLower().contains(key) || printer.nickname.toLower().contains(key)
           || (printer.location && printer.location->toLower().contains(key));
}

PrinterBoard printerBoard(const std::vector<Printer> &printers, const QString &key, std::optional<PrinterGroup> filter)
{
    PrinterBoard board;
    std::array<std::vector<Printer>, 4> byGroup;
    for (const Printer &printer : printers) {
        if (!matchesSearch(printer, key))
            continue;
        // Counted before the filter applies, so the chips keep their numbers whichever is chosen.
        // With 2 printing and 3 ready printers matched and the filter on ready, searched is 5,
        // counts are 2, 0, 3, 0 and groups holds the ready group alone.
        ++board.searched;
        const PrinterGroup group = groupOf(printer);
        ++board.counts[std::size_t(group)];
        if (!filter || *filter == group)
            byGroup[std::size_t(group)].push_back(printer);
    }
    for (PrinterGroup group : kPrinterGroups) {
        std::vector<Printer> &members = byGroup[std::size_t(group)];
        if (members.empty())
            continue;
        // Code unit by code unit, as the names are typed; equal names keep no particular order.
        std::ranges::sort(members, [](const Printer &a, const Printer &b) {
            return QString::compare(displayName(a).toLower(), displayName(b).toLower(), Qt::CaseSensitive) < 0;
        });
        board.groups.push_back({group, std::move(members)});
    }
    return board;
}

// Loading and failure matter only while the holder is empty, so a reload, even a failed one,
// leaves existing cards up. An empty holder gives noPrinters even with a search typed.
BoardFace boardFace(const PrinterBoard &board, bool loading, bool failed, bool holderEmpty, const QString &key,
                    std::optional<PrinterGroup> filter)
{
    if (loading && holderEmpty)
        return BoardFace::skeleton;
    if (failed && holderEmpty)
        return BoardFace::error;
    if (!board.groups.empty())
        return BoardFace::groups;
    return (!key.isEmpty() || filter) && !holderEmpty ? BoardFace::noMatch : BoardFace::noPrinters;
}

bool isCompactWidth(int width)
{
    return width <= 700;
}

// The 352 is a 340 wide card plus its gap. For 1000 available, 1012 / 352 rounds up to 3 columns
// of (1000 - 24) / 3, about 325. For 400 it gives 2, but 194 each is under 240, so one column of
// 400 is left. A negative width ends as one column of width 0.
CardGrid cardGridFor(qreal available)
{
    CardGrid grid;
    grid.columns = std::max(1, int(std::ceil((available + CardGrid::kGap) / 352.0)));
    while (grid.columns > 1 && (available - CardGrid::kGap * (grid.columns - 1)) / grid.columns < 240)
        --grid.columns;
    grid.cardWidth = std::max<qreal>(0, (available - CardGrid::kGap * (grid.columns - 1)) / grid.columns);
    return grid;
}

} // namespace oz
