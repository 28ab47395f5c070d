#pragma once
// What the yearly and monthly comparisons share in judging a period against an earlier one:
// the tone of a key figure, the growth cell of their tables and which period is picked.
#include "accounting/src/domain/ledger_reports.h"
#include "accounting/src/ui/kit/ac_cell.h"
#include "accounting/src/ui/kit/ac_tone.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

// Cost of sales with the other expenses.
[[nodiscard]] inline qint64 periodExpenses(const PeriodTotals &totals)
{
    return totals.costOfSales + totals.expenses;
}

// The sales of a period that may be missing.
[[nodiscard]] inline std::optional<qint64> periodRevenue(const std::optional<PeriodTotals> &totals)
{
    return totals ? std::optional<qint64>(totals->revenue) : std::nullopt;
}

// Sales and net: higher is better; expenses the other way round.
enum class FigureBetter { higher, lower };

// Neutral without an earlier figure or when it is unchanged; else positive for a change for the
// better, warning for one for the worse.
[[nodiscard]] AcTone figureTone(qint64 current, const std::optional<qint64> &earlier, FigureBetter better);

// The growth on the earlier figure: "+20.0%" in green (zero included), "-20.0%" in red, or a
// muted dash without an earlier figure or when it was 0.
[[nodiscard]] AcCell growthCell(qint64 current, std::optional<qint64> earlier);

// The period that starts on `selected`, else the last; `periods` must not be empty.
template <class Period>
[[nodiscard]] std::size_t selectedPeriodIndex(const std::vector<Period> &periods, const std::optional<QDate> &selected)
{
    if (selected)
        for (std::size_t index = 0; index < periods.size(); ++index)
            if (periods[index].span.start() == *selected)
                return index;
    return periods.size() - 1;
}

// What a click on the n-th column or row of the periods does: keeps that period's first day as
// the choice and builds again; an index outside the periods picks nothing.
template <class Period>
[[nodiscard]] std::function<void(int)> periodSelector(const std::vector<Period> &periods, std::optional<QDate> &choice,
                                                      std::function<void()> rebuild)
{
    std::vector<QDate> starts;
    starts.reserve(periods.size());
    for (const Period &period : periods)
        starts.push_back(period.span.start());
    return [&choice, rebuild = std::move(rebuild), starts = std::move(starts)](int index) {
        if (index < 0 || std::size_t(index) >= starts.size())
            return;
        choice = starts[std::size_t(index)];
        rebuild();
    };
}

} // namespace oz::accounting
