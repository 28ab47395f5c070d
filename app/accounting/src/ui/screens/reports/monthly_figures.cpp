/*
 * Turns the months of a comparison into display values: tiles, chart points, footer cells and CSV
 * rows. The tiles and the export find a month's predecessor through monthlyBefore, so the first
 * listed month is compared by the same rule as the others. A figure that can't be compared travels
 * as an empty optional and only becomes a dash, a "No figures" note or an empty CSV field at the
 * end. Nothing here keeps state; each result is built afresh from the arguments.
 */
#include "accounting/src/ui/screens/reports/monthly_figures.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/figure_change.h"
#include "accounting/src/ui/kit/charts/chart_text.h"
#include "accounting/src/ui/screens/reports/comparison_figures.h"

namespace oz::accounting {
namespace {

QString monthlyShort(QDate day)
{
    return charts::shortMonthName(day.month());
}

// " 15 Mar": the last day of a month that runs to date.
QString monthlyToDay(const MonthTotals &month)
{
    return QString::number(month.span.end().day()) + QLatin1Char(' ') + monthlyShort(month.span.end());
}

QString monthlyNameAndYear(const MonthTotals &month)
{
    const QDate first = month.span.start();
    return charts::longMonthName(first.month()) + QLatin1Char(' ') + QString::number(first.year());
}

// "Mar 2024", for a month running to date "Mar 2024 to 15 Mar".
QString monthlyYearEarlierLabel(const MonthTotals &month)
{
    // The year is lowered by one, but the day after "to" comes from this year's span and is
    // printed without a year. A month running 1 to 15 March 2025 thus gives "Mar 2024" and then "
    // to 15 Mar".
    const QDate first = month.span.start();
    const QString label = monthlyShort(first) + QLatin1Char(' ') + QString::number(first.year() - 1);
    return month.partial ? label + QStringLiteral(" to ") + monthlyToDay(month) : label;
}

// The export's figure with one decimal and no sign for positive values; empty for none.
QString monthlyOneDecimal(std::optional<double> value)
{
    // 12.34 becomes "12.3" and -5 becomes "-5.0". An absent value stays an empty string, so it
    // can't be mistaken for a real change of "0.0".
    return value ? QString::number(*value, 'f', 1) : QString();
}


// The value depends on the growth and the note on the earlier sales, each with its own fallback,
// so a dash can stand above a note that still gives an amount. The plus sign is added from zero
// upwards; a negative growth gets no prefix.
AcKpi monthlyYearEarlierKpi(const MonthTotals &month, const Money &money)
{
    const QDate first = month.span.start();
    const std::optional<qint64> earlier = periodRevenue(month.yearEarlier);
    const std::optional<double> growth = growthPercent(month.revenue, earlier);
    return {.label = QStringLiteral("vs ") + monthlyShort(first) + QLatin1Char(' ') + QString::number(first.year() - 1),
            .value = growth ? (*growth >= 0 ? QStringLiteral("+") : QString()) + percentOneDecimal(*growth) : QStringLiteral("–"),
            .note = earlier ? money.compact(*earlier) + QStringLiteral(" in ") + monthlyYearEarlierLabel(month)
                            : QStringLiteral("No figures a year earlier"),
            .tone = figureTone(month.revenue, earlier, FigureBetter::higher)};
}

} // namespace

// Index 3 gives months[2]; index 0 never touches the list, so it works on an empty one too. A
// later index is bounds-checked by at(), which throws when the month before it isn't in the list.
// Only the PeriodTotals part of a listed month is returned.
std::optional<PeriodTotals> monthlyBefore(const MonthlyComparison &comparison, std::size_t index)
{
    if (index > 0)
        return comparison.months.at(index - 1);
    return comparison.monthBefore;
}

QString monthlyLongLabel(const MonthTotals &month)
{
    const QString label = monthlyNameAndYear(month);
    return month.partial ? label + QStringLiteral(" to ") + monthlyToDay(month) : label;
}

// The index must lie within the list: at() throws otherwise, so an empty comparison has to be
// handled by the caller first.
std::vector<AcKpi> monthlyKpis(const MonthlyComparison &comparison, std::size_t selected, const Money &money)
{
    const MonthTotals &month = comparison.months.at(selected);
    const std::optional<PeriodTotals> before = monthlyBefore(comparison, selected);
    const QString name = monthlyShort(month.span.start());
    // Worked out from the picked month's own start, not from the figures before it, so the note
    // can name the missing month even when there are none. For a month starting in January this is
    // December.
    const QString beforeName = monthlyShort(addMonths(month.span.start(), -1));
    // The getter takes PeriodTotals, so one function reads both the picked month and the month
    // before it, and the two sides can't drift apart. The direction matters for the tone: expenses
    // pass lower as the better way, sales and net pass higher.
    const auto kpi = [&](const QString &label, qint64 (*of)(const PeriodTotals &), FigureBetter better) {
        const qint64 current = of(month);
        const std::optional<qint64> earlier = before ? std::optional<qint64>(of(*before)) : std::nullopt;
        return AcKpi{.label = label + QStringLiteral(" · ") + name,
                     .value = money.compact(current),
                     .note = figureChangeText(current, earlier ? std::optional<EarlierFigure>({*earlier, beforeName}) : std::nullopt,
                                              QStringLiteral("No figures for ") + beforeName),
                     .tone = figureTone(current, earlier, better)};
    };
    const std::optional<double> margin = marginPercent(month.net, month.revenue);
    const std::optional<double> beforeMargin = before ? marginPercent(before->net, before->revenue) : std::nullopt;
    // Stays neutral unless both months have a margin. An equal margin counts as positive; 18 after
    // 20 gives a warning.
    AcTone marginTone = AcTone::neutral;
    if (margin && beforeMargin)
        marginTone = *margin >= *beforeMargin ? AcTone::positive : AcTone::warning;
    return {
        kpi(QStringLiteral("Sales"), [](const PeriodTotals &t) { return t.revenue; }, FigureBetter::higher),
        monthlyYearEarlierKpi(month, money),
        kpi(QStringLiteral("Expenses"), periodExpenses, FigureBetter::lower),
        kpi(QStringLiteral("Net"), [](const PeriodTotals &t) { return t.net; }, FigureBetter::higher),
        AcKpi{.label = QStringLiteral("Net margin · ") + name,
              .value = margin ? percentOneDecimal(*margin) : QStringLiteral("–"),
              .note = marginChangeText(margin, beforeMargin, beforeName),
              .tone = marginTone},
    };
}

// A month to date shows its end only in the title, as in "March 2025 (to 15 Mar)", while the label
// stays "Mar". Cost of sales and other expenses are passed separately because the chart stacks
// them.
std::vector<ComparisonPoint> monthlyPoints(const MonthlyComparison &comparison)
{
    std::vector<ComparisonPoint> points;
    points.reserve(comparison.months.size());
    for (const MonthTotals &month : comparison.months) {
        const QString title = monthlyNameAndYear(month);
        points.push_back({.label = monthlyShort(month.span.start()),
                          .title = month.partial ? title + QStringLiteral(" (to ") + monthlyToDay(month) + QLatin1Char(')') : title,
                          .sales = month.revenue,
                          .costOfSales = month.costOfSales,
                          .otherExpenses = month.expenses});
    }
    return points;
}

AcTableFooter monthlyFooter(const MonthlyComparison &comparison, bool projectFigures, const Money &money)
{
    PeriodTotals sum;
    // Starts at zero rather than empty, because empty means that a month lacked its figure and
    // then stays so to the end. Months with 100 and 200 a year earlier give 300; one month without
    // figures drops the whole sum, as growth against part of a year would mislead.
    std::optional<qint64> earlierSales = 0;
    for (const MonthTotals &month : comparison.months) {
        sum.revenue += month.revenue;
        sum.costOfSales += month.costOfSales;
        sum.expenses += month.expenses;
        sum.net += month.net;
        earlierSales = month.yearEarlier && earlierSales ? std::optional<qint64>(*earlierSales + month.yearEarlier->revenue) : std::nullopt;
    }
    // Taken from the summed figures, not averaged over the months: net 10 of 100 and 90 of 300
    // make 100 of 400, or 25%, where the mean of 10% and 30% would be 20%.
    const std::optional<double> margin = marginPercent(sum.net, sum.revenue);
    // The cells are matched to the table's columns by position, so their order must follow
    // monthlyColumns. The empty cell falls under "vs last month", which has no meaning for a
    // total. The number of months alone picks the caption: 12 give "Year", 3 give "Year to date".
    AcTableFooter footer{{AcCell::text(comparison.months.size() == 12 ? QStringLiteral("Year") : QStringLiteral("Year to date")),
                          AcCell::amount(money, sum.revenue),
                          std::nullopt,
                          growthCell(sum.revenue, earlierSales),
                          AcCell::amount(money, sum.costOfSales),
                          AcCell::amount(money, sum.expenses),
                          AcCell::amount(money, sum.net),
                          AcCell::text(margin ? percentOneDecimal(*margin) : QStringLiteral("–"))}};
    // Keeps the cell count equal to the columns when the table has its Projects column; no total
    // is shown there.
    if (projectFigures)
        footer.cells.emplace_back(std::nullopt);
    return footer;
}

// Headings and row cells are paired by position, so a new column has to be added to both lists at
// the same place. The month's name carries no "to date" here, since From and To already give the
// exact span.
std::vector<AcCsvRow> monthlyCsv(const MonthlyComparison &comparison, bool projectFigures, const Money &money)
{
    AcCsvRow heading{QStringLiteral("Month"),         QStringLiteral("From"),
                     QStringLiteral("To"),            QStringLiteral("Sales"),
                     QStringLiteral("Sales vs last month %"), QStringLiteral("Sales vs year earlier %"),
                     QStringLiteral("Cost of sales"), QStringLiteral("Other expenses"),
                     QStringLiteral("Net"),           QStringLiteral("Margin %")};
    // Must come before the heading is moved into the rows, and uses the same flag as the cell
    // added to each row below.
    if (projectFigures)
        heading.emplace_back(QStringLiteral("Projects"));
    std::vector<AcCsvRow> rows{std::move(heading)};
    for (std::size_t index = 0; index < comparison.months.size(); ++index) {
        const MonthTotals &month = comparison.months[index];
        const std::optional<double> margin = marginPercent(month.net, month.revenue);
        AcCsvRow row{monthlyNameAndYear(month),
                     formatDay(month.span.start()),
                     formatDay(month.span.end()),
                     money.editable(month.revenue),
                     monthlyOneDecimal(growthPercent(month.revenue, periodRevenue(monthlyBefore(comparison, index)))),
                     monthlyOneDecimal(growthPercent(month.revenue, periodRevenue(month.yearEarlier))),
                     money.editable(month.costOfSales),
                     money.editable(month.expenses),
                     money.editable(month.net),
                     monthlyOneDecimal(margin)};
        if (projectFigures)
            row.emplace_back(month.projects);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace oz::accounting
