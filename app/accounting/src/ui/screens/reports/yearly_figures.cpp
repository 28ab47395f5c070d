/*
 * Derives what the yearly comparison shows from the years of one reply: key figures for the picked
 * year, chart points and export rows. The years are expected oldest first, so the year before is
 * the one at the previous index. A missing earlier year or margin travels as an empty optional,
 * and each output decides how to show the gap.
 */
#include "accounting/src/ui/screens/reports/yearly_figures.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/figure_change.h"
#include "accounting/src/ui/screens/reports/comparison_figures.h"

namespace oz::accounting {
namespace {

// Shared by the key figure and the CSV, so both treat a year without a margin alike: a dash on
// screen, an empty cell in the export.
std::optional<double> yearlyMargin(const YearTotals &year)
{
    return marginPercent(year.net, year.revenue);
}

QString yearlyMarginText(const YearTotals &year)
{
    const std::optional<double> margin = yearlyMargin(year);
    return margin ? percentOneDecimal(*margin) : QStringLiteral("–");
}

} // namespace

// `selected` must be a valid index: at() throws on anything else, an empty comparison included, so
// the caller has to rule that out first.
std::vector<AcKpi> yearlyKpis(const YearlyComparison &comparison, std::size_t selected, const Money &money)
{
    const YearTotals &year = comparison.years.at(selected);
    // The first year has nothing before it; the null pointer then leaves every figure below
    // without a comparison.
    const YearTotals *earlier = selected > 0 ? &comparison.years[selected - 1] : nullptr;
    const QString label = comparison.labelOf(year);
    const QString earlierLabel = earlier ? comparison.labelOf(*earlier) : QString();
    // `of` reads the figure from the earlier year; the current one is passed in ready. It is a
    // plain function pointer, so the lambdas given for it cannot capture. `better` tells
    // figureTone() which direction is good, as a rise in expenses is not.
    const auto kpi = [&](const QString &name, qint64 current, qint64 (*of)(const YearTotals &), FigureBetter better) {
        const std::optional<qint64> before = earlier ? std::optional<qint64>(of(*earlier)) : std::nullopt;
        return AcKpi{.label = name + QStringLiteral(" · ") + label,
                     .value = money.compact(current),
                     .note = figureChangeText(current, before ? std::optional<EarlierFigure>({*before, earlierLabel}) : std::nullopt),
                     .tone = figureTone(current, before, better)};
    };
    const std::optional<double> margin = yearlyMargin(year);
    const std::optional<double> earlierMargin = earlier ? yearlyMargin(*earlier) : std::nullopt;
    // The margin compares percentages, not amounts, so it does not go through `kpi`. An equal or
    // higher margin is positive and a lower one a warning: 12.5 after 12.5 is positive, 10.0 after
    // 12.5 is not. It stays neutral when either year has no margin.
    AcTone marginTone = AcTone::neutral;
    if (margin && earlierMargin)
        marginTone = *margin >= *earlierMargin ? AcTone::positive : AcTone::warning;
    return {
        kpi(QStringLiteral("Sales"), year.revenue, [](const YearTotals &y) { return y.revenue; }, FigureBetter::higher),
        kpi(QStringLiteral("Expenses"), periodExpenses(year), [](const YearTotals &y) { return periodExpenses(y); }, FigureBetter::lower),
        kpi(QStringLiteral("Net"), year.net, [](const YearTotals &y) { return y.net; }, FigureBetter::higher),
        AcKpi{.label = QStringLiteral("Net margin · ") + label,
              .value = yearlyMarginText(year),
              .note = marginChangeText(margin, earlierMargin, earlierLabel),
              .tone = marginTone},
    };
}

std::vector<ComparisonPoint> yearlyPoints(const YearlyComparison &comparison)
{
    std::vector<ComparisonPoint> points;
    points.reserve(comparison.years.size());
    for (const YearTotals &year : comparison.years) {
        const QString label = comparison.labelOf(year);
        // `expenses` excludes the cost of sales, which is passed beside it as its own part.
        points.push_back({.label = label,
                          .title = QStringLiteral("FY ") + label,
                          .sales = year.revenue,
                          .costOfSales = year.costOfSales,
                          .otherExpenses = year.expenses});
    }
    return points;
}

std::vector<AcCsvRow> yearlyCsv(const YearlyComparison &comparison, bool projectFigures, const Money &money)
{
    AcCsvRow heading{QStringLiteral("Fiscal year"), QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Sales"),
                     QStringLiteral("Cost of sales"), QStringLiteral("Other expenses"), QStringLiteral("Net"), QStringLiteral("Margin %")};
    if (projectFigures)
        heading.emplace_back(QStringLiteral("Projects"));
    std::vector<AcCsvRow> rows{std::move(heading)};
    for (const YearTotals &year : comparison.years) {
        // Written with one decimal and a decimal point in any locale, without a percent sign, as
        // the heading carries it: 12.34 becomes "12.3".
        const std::optional<double> margin = yearlyMargin(year);
        AcCsvRow row{comparison.labelOf(year),
                     formatDay(year.span.start()),
                     formatDay(year.span.end()),
                     money.editable(year.revenue),
                     money.editable(year.costOfSales),
                     money.editable(year.expenses),
                     money.editable(year.net),
                     margin ? QString::number(*margin, 'f', 1) : QString()};
        // Must follow the same condition as the heading, or the rows and the heading would differ
        // in length.
        if (projectFigures)
            row.emplace_back(year.projects);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace oz::accounting
