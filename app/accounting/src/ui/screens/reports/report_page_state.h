#pragma once
// The settings of one open report page: its period, its as-of day, its toggles, the sales
// amount of the expense report and the years and month picked in the comparisons. Nothing is
// stored: a page opened again starts from these defaults. The period is taken at first use,
// from the loaded settings' fiscal year, or the calendar year while they load.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/screens/reports/financial_report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace oz::accounting {

struct ReportPageState {
    std::optional<DateSpan> span;
    QDate asOf;
    bool comparative = true;
    bool projectFigures = true;
    bool samePeriod = false;
    std::optional<QDate> selectedYear;
    std::optional<int> fiscalYear;
    std::optional<QDate> selectedMonth;
    qint64 per = 1000;

    // The period, set now if it was not yet.
    const DateSpan &spanFor(const BookSettings *settings, QDate today);
};

// `span` clipped to `today` when it runs past it and does not start after it.
[[nodiscard]] DateSpan reportSpanToDate(const DateSpan &span, QDate today);
// "AED 1,000": whole currency units with a comma every three digits.
[[nodiscard]] QString reportPerLabel(qint64 amount, const QString &currencyCode);

struct ReportPeriodInputs {
    FinancialReport report;
    DateSpan span;
    QDate asOf;
    bool projectFigures = true;
    bool samePeriod = false;
    qint64 per = 1000;
    QString currencyCode;
    // The fiscal year of the monthly comparison, once it has loaded.
    std::optional<DateSpan> comparisonYear;
    QDate today;
};

// The line under the report's title: its period, day or figures basis.
[[nodiscard]] QString reportPeriodText(const ReportPeriodInputs &inputs);

} // namespace oz::accounting
