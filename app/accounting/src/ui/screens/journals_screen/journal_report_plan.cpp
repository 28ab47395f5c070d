/*
 * Divides a row among its columns by flex, leaving 16 pixels free at each end, so that the spans
 * touch and fill what is between.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_plan.h"

#include <numeric>

namespace oz::accounting {
namespace {

constexpr int kRowEndRoom = 16;
constexpr int kWidthPerFlex = 52;

int flexSum(const std::vector<JournalColumn> &columns)
{
    return std::accumulate(columns.begin(), columns.end(), 0, [](int sum, JournalColumn column) { return sum + flex(column); });
}

} // namespace

int journalTableMinimumWidth(const std::vector<JournalColumn> &columns)
{
    // Columns with flexes of 2, 3 and 5 need 32 + 52 × 10 = 552 pixels.
    return 2 * kRowEndRoom + kWidthPerFlex * flexSum(columns);
}

std::vector<AcColumnSpan> journalColumnSpans(const std::vector<JournalColumn> &columns, qreal width)
{
    std::vector<AcColumnSpan> spans;
    spans.reserve(columns.size());
    const int flexes = flexSum(columns);
    // Clamped at zero, so a very narrow row gives empty columns and not negative widths.
    const qreal room = std::max<qreal>(0, width - 2 * kRowEndRoom);
    qreal left = kRowEndRoom;
    for (const JournalColumn column : columns) {
        const qreal share = flexes > 0 ? room * flex(column) / flexes : 0;
        spans.push_back({.left = left, .width = share});
        left += share;
    }
    return spans;
}

} // namespace oz::accounting
