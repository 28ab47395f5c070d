/*
 * Turns the server's totals for a period into key figures, monthly chart points, a no-sales
 * message and CSV rows, measured against a fixed amount of sales. Amounts per that scale go
 * through perSales, which may give no value; the key figures then fall back to 0, while the chart
 * points keep the gap and the CSV leaves a blank cell. The key figures also divide by sales
 * directly, so they need positive sales, whereas the CSV and the message also serve a period
 * without any.
 */
#include "accounting/src/ui/screens/reports/expense_per_sales.h"

#include <array>

namespace oz::accounting {
namespace {

// `revenue` must not be 0; the report shows its empty state instead of the key figures when sales
// are not positive. 40,000 of 100,000 gives "40.0% of sales".
QString expensePercentOfSales(qint64 amount, qint64 revenue)
{
    return expenseOneDecimal(double(amount) / double(revenue) * 100.0) + QStringLiteral("% of sales");
}

const std::array<QString, 12> &expenseMonthNames()
{
    static const std::array<QString, 12> names{QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                                               QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                                               QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                                               QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

} // namespace

qint64 expenseTotal(const ExpensePerSales &report)
{
    return report.costOfSales + report.expenses;
}

QString expenseOneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// With sales of 100,000, expenses of 120,000 and a scale of 1,000, the average is 1,200, above the
// scale and so negative in tone, and -200 is left, shown as "Lost" with 200.
std::vector<AcKpi> expenseKpis(const ExpensePerSales &report, const ExpenseScale &scale, const Money &money)
{
    const qint64 all = expenseTotal(report);
    const auto perOf = [&](qint64 amount) { return perSales(amount, report.revenue, scale.per).value_or(0); };
    const qint64 average = perOf(all);
    const qint64 kept = perOf(report.revenue - all);
    const QString per = QStringLiteral(" per ") + scale.perLabel;
    const QString margin = QStringLiteral("Net margin ") + expenseOneDecimal(double(report.net()) / double(report.revenue) * 100.0) + QLatin1Char('%');
    return {
        {.label = QStringLiteral("Sales"), .value = money.compact(report.revenue), .note = QStringLiteral("Expenses ") + money.compact(all)},
        {.label = QStringLiteral("Expenses") + per,
         .value = money.format(average),
         .note = expensePercentOfSales(all, report.revenue),
         .tone = average > scale.per ? AcTone::negative : AcTone::neutral},
        {.label = QStringLiteral("Cost of sales") + per,
         .value = money.format(perOf(report.costOfSales)),
         .note = expensePercentOfSales(report.costOfSales, report.revenue)},
        {.label = QStringLiteral("Other expenses") + per,
         .value = money.format(perOf(report.expenses)),
         .note = expensePercentOfSales(report.expenses, report.revenue)},
        kept < 0 ? AcKpi{.label = QStringLiteral("Lost") + per, .value = money.format(-kept), .note = margin, .tone = AcTone::negative}
                 : AcKpi{.label = QStringLiteral("Kept") + per, .value = money.format(kept), .note = margin, .tone = AcTone::positive},
    };
}

std::vector<RatioPoint> expenseMonthPoints(const std::vector<MonthSales> &months, qint64 per, const DateSpan &span)
{
    const bool acrossYears = span.start().year() != span.end().year();
    std::vector<RatioPoint> points;
    points.reserve(months.size());
    for (const MonthSales &month : months) {
        const QDate start = month.span.start();
        // A valid date has months 1 to 12, hence the minus one; a null QDate has month 0 and would
        // index outside the names.
        const QString &name = expenseMonthNames()[std::size_t(start.month() - 1)];
        QString label = name.left(3);
        // `points` is still empty only for the first month. The two digits are padded with a zero,
        // so 2005 reads '05.
        if (acrossYears && (points.empty() || start.month() == 1))
            label += QStringLiteral(" '") + QStringLiteral("%1").arg(start.year() % 100, 2, 10, QLatin1Char('0'));
        points.push_back({.label = label,
                          .title = name + QLatin1Char(' ') + QString::number(start.year()),
                          .sales = month.revenue,
                          .costPerSales = perSales(month.costOfSales, month.revenue, per),
                          .otherPerSales = perSales(month.expenses, month.revenue, per)});
    }
    return points;
}

// Chooses by the expenses: a total of 0 gives a plain hint, else the amount spent is named, and
// widening to the whole business is offered only while project figures are shown.
QString expenseNoSalesMessage(const ExpensePerSales &report, bool projectFigures, const Money &money)
{
    const qint64 all = expenseTotal(report);
    if (all == 0)
        return QStringLiteral("There is nothing to measure yet. Pick another period.");
    return money.format(all) + QStringLiteral(" was spent, but with no sales there is nothing to measure it against. Pick a longer period") +
           (projectFigures ? QStringLiteral(", or the whole business") : QString()) + QLatin1Char('.');
}

std::vector<AcCsvRow> expenseCsv(const ExpensePerSales &report, const ExpenseScale &scale, const Money &money)
{
    const qint64 all = expenseTotal(report);
    std::vector<AcCsvRow> csv;
    csv.reserve(report.accounts.size() + 2);
    csv.push_back({QStringLiteral("Account"), QStringLiteral("Code"), QStringLiteral("Amount"),
                   QStringLiteral("Per ") + scale.perLabel + QStringLiteral(" of sales"), QStringLiteral("Share of expenses %")});
    // An expense of 250 out of 1,000 has a share of "25.0", with the percent sign in the heading
    // instead of the cell.
    for (const auto &[account, amount] : report.accounts) {
        const std::optional<qint64> per = perSales(amount, report.revenue, scale.per);
        csv.push_back({account.name, account.code, money.editable(amount), per ? money.editable(*per) : QString(),
                       all != 0 ? expenseOneDecimal(double(amount) / double(all) * 100.0) : QString()});
    }
    // Sales measured against themselves give the scale, so it stands in the per column without a
    // call to perSales.
    csv.push_back({QStringLiteral("Sales"), QString(), money.editable(report.revenue), money.editable(scale.per), QString()});
    return csv;
}

} // namespace oz::accounting
