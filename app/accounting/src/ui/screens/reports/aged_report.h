#pragma once
// What each customer owes the business, or the business owes each supplier, in the server's
// five age bands at the page's day: a table whose two oldest bands warn in red, a totals row,
// and a CSV of the same figures. A row opens its contact.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/ledger_reports.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_table_footer.h"
#include "accounting/src/ui/screens/reports/report_builder.h"

#include <QStringList>

#include <vector>

namespace oz::accounting {

// "Current", "1–30 days", "31–60 days", "61–90 days", "90+ days".
[[nodiscard]] const QStringList &agedBucketHeadings();
[[nodiscard]] qint64 agedRowTotal(const AgedRow &row);
// "Total", each band's sum, then the sum of the row totals.
[[nodiscard]] AcTableFooter agedFooter(const std::vector<AgedRow> &rows, const Money &money);
// "Contact", the bands and "Total", then one row per contact; no totals row.
[[nodiscard]] std::vector<AcCsvRow> agedCsv(const std::vector<AgedRow> &rows, const Money &money);

[[nodiscard]] ReportBody agedReceivablesReport(const ReportBuildInputs &inputs);
[[nodiscard]] ReportBody agedPayablesReport(const ReportBuildInputs &inputs);

} // namespace oz::accounting
