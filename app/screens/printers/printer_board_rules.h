#pragma once
// The rules of the printer board, as pure functions of the holder's printers and the view's
// choices: the group each printer sits in, what the search matches, the chips' counts, the
// groups shown and their order, which face the board area shows, and the card grid at a width.
#include "core/models/printer.h"

#include <QRgb>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace oz {

enum class PrinterGroup { printing, attention, ready, offline };

inline constexpr std::array<PrinterGroup, 4> kPrinterGroups{PrinterGroup::printing, PrinterGroup::attention,
                                                           PrinterGroup::ready, PrinterGroup::offline};

// A printer with a current task prints, whatever its status; else its status decides.
[[nodiscard]] PrinterGroup groupOf(const Printer &printer);
[[nodiscard]] QString groupLabel(PrinterGroup group);
[[nodiscard]] QString groupDescription(PrinterGroup group);
[[nodiscard]] QRgb groupColor(PrinterGroup group);

// The search text as the board compares it: trimmed, in lower case.
[[nodiscard]] QString searchKey(const QString &text);
// Name or nickname, or a location the printer has, contains `key` (lower case); an empty key
// matches every printer.
[[nodiscard]] bool matchesSearch(const Printer &printer, const QString &key);

struct PrinterBoardGroup {
    PrinterGroup group;
    std::vector<Printer> printers; // by display name in lower case
    friend bool operator==(const PrinterBoardGroup &, const PrinterBoardGroup &) = default;
};

struct PrinterBoard {
    int searched = 0;              // printers the search matches: the "All" chip
    std::array<int, 4> counts{};   // of those, per group, whatever chip is chosen
    std::vector<PrinterBoardGroup> groups; // the chosen group (or all), only those not empty
    [[nodiscard]] int countOf(PrinterGroup group) const { return counts[std::size_t(group)]; }
};

[[nodiscard]] PrinterBoard printerBoard(const std::vector<Printer> &printers, const QString &key,
                                        std::optional<PrinterGroup> filter);

// What the board area shows, the first that applies.
enum class BoardFace { skeleton, error, groups, noMatch, noPrinters };

[[nodiscard]] BoardFace boardFace(const PrinterBoard &board, bool loading, bool failed, bool holderEmpty,
                                  const QString &key, std::optional<PrinterGroup> filter);

// The screen is compact at 700 points or less.
[[nodiscard]] bool isCompactWidth(int width);

struct CardGrid {
    static constexpr int kGap = 12;
    static constexpr int kCardHeight = 188;
    int columns = 1;
    qreal cardWidth = 0;
};

// Columns of at most 340 (unless one was taken away) and at least 240 (unless one is left),
// 12 apart, sharing width `available` equally.
[[nodiscard]] CardGrid cardGridFor(qreal available);

} // namespace oz
