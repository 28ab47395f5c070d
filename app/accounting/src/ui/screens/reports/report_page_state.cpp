/*
 * Fixes the period a report page starts from and words the line under a report's title. The page
 * state settles its span once, on first request; the title text is then built only from the inputs
 * handed over, with wording chosen by report and dates clipped or formatted on the way. Today is
 * passed in as an argument, not read from the clock here.
 */
#include "accounting/src/ui/screens/reports/report_page_state.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"

#include <QStringList>

#include <array>

namespace oz::accounting {

const DateSpan &ReportPageState::spanFor(const BookSettings *settings, QDate today)
{
    // The first call decides: later calls return the stored span even if the settings have loaded
    // since.
    if (!span)
        span = settings ? settings->currentFiscalYear() : fiscalYearOf(today, 1);
    return *span;
}

DateSpan reportSpanToDate(const DateSpan &span, QDate today)
{
    // With a span of 1 January to 31 December and today 10 March, the result ends on 10 March. A
    // span that starts after today stays whole, since clipping would put its end before its start.
    if (span.end() > today && span.start() <= today)
        return DateSpan(span.start(), today);
    return span;
}

QString reportPerLabel(qint64 amount, const QString &currencyCode)
{
    // Fixed grouping: the label reads the same whatever the machine's locale.
    QString digits = QString::number(amount < 0 ? -amount : amount);
    // Works from the right, so an insertion does not move the places still to come: 1234567 gets
    // commas at 4, then at 1, and becomes 1,234,567.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return currencyCode + QLatin1Char(' ') + (amount < 0 ? QStringLiteral("-") : QString()) + digits;
}

namespace {

QString reportFiguresBasis(bool projectFigures)
{
    return projectFigures ? QStringLiteral("Project figures") : QStringLiteral("Whole business");
}

QString reportDayAndMonth(QDate day)
{
    static const std::array<const char *, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::number(day.day()) + QLatin1Char(' ') + QLatin1String(months.at(std::size_t(day.month() - 1)));
}

} // namespace

QString reportPeriodText(const ReportPeriodInputs &inputs)
{
    const QString dot = QStringLiteral(" · ");
    switch (inputs.report) {
    case FinancialReport::expensePerSales:
        return QStringList{reportFiguresBasis(inputs.projectFigures),
                           QStringLiteral("per ") + reportPerLabel(inputs.per, inputs.currencyCode) + QStringLiteral(" of sales"),
                           formatSpan(reportSpanToDate(inputs.span, inputs.today))}
            .join(dot);
    case FinancialReport::monthlyComparison: {
        QStringList parts{reportFiguresBasis(inputs.projectFigures)};
        if (inputs.comparisonYear)
            parts << QStringLiteral("Fiscal year ") + formatSpan(*inputs.comparisonYear);
        return parts.join(dot);
    }
    case FinancialReport::yearlyComparison:
        return reportFiguresBasis(inputs.projectFigures) + dot
               + (inputs.samePeriod ? QStringLiteral("each year to ") + reportDayAndMonth(inputs.today) : QStringLiteral("full fiscal years"));
    default:
        // A report that uses neither a span nor an as-of day is dated today.
        if (usesSpan(inputs.report))
            return QStringLiteral("For the period ") + formatSpan(inputs.span);
        return QStringLiteral("As at ") + formatDay(usesAsOf(inputs.report) ? inputs.asOf : inputs.today);
    }
}

} // namespace oz::accounting
