#pragma once
// The cells of one month of the calendar, weeks starting on Monday: blanks before the first,
// the days, and blanks after the last until the week is full, so there are 4 to 6 rows.
#include <QDate>

#include <vector>

namespace oz {

struct MonthGrid {
    static constexpr int kColumns = 7;

    QDate month;                // the first of the month
    int leadingBlanks = 0;      // Monday 0 .. Sunday 6
    int days = 0;
    int trailingBlanks = 0;

    [[nodiscard]] int cells() const { return leadingBlanks + days + trailingBlanks; }
    [[nodiscard]] int rows() const { return cells() / kColumns; }
    // The day in `cell` (0 for a blank).
    [[nodiscard]] int dayAt(int cell) const;

    friend bool operator==(const MonthGrid &, const MonthGrid &) = default;
};

// The grid of the month that holds `day`.
[[nodiscard]] MonthGrid monthGrid(const QDate &day);

} // namespace oz
