/*
 * Month arithmetic for the calendar: monthGrid() counts the cells, and dayAt() maps a cell back to
 * its day.
 */
#include "components/form_kit/month_grid.h"

namespace oz {

int MonthGrid::dayAt(int cell) const
{
    const int day = cell - leadingBlanks + 1;
    return day >= 1 && day <= days ? day : 0;
}

MonthGrid monthGrid(const QDate &day)
{
    MonthGrid grid;
    grid.month = QDate(day.year(), day.month(), 1);
    grid.leadingBlanks = grid.month.dayOfWeek() - 1;
    grid.days = grid.month.daysInMonth();
    const int filled = grid.leadingBlanks + grid.days;
    // The outer remainder turns 7 into 0: 35 filled cells need no blanks.
    grid.trailingBlanks = (MonthGrid::kColumns - filled % MonthGrid::kColumns) % MonthGrid::kColumns;
    return grid;
}

} // namespace oz
