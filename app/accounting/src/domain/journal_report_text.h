#pragma once
// The words of a journal report: one text per cell, the same on screen, in the CSV and in the
// PDF; the rows a CSV export writes; and the short texts that tell which filters a report applies.
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/domain/money.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace oz::accounting {

// Nothing: empty. A date as formatDay, a text or count as it stands. An amount as Money::plain
// with negatives in parentheses, except that a zero debit or credit is left empty.
[[nodiscard]] QString journalCellText(const ReportCell &cell, JournalColumn column, const Money &money);

// The text of cell `index` of `row`: a row whose first value is empty shows its label there.
[[nodiscard]] QString journalRowCellText(const ReportRow &row, std::size_t index, JournalColumn column, const Money &money);

// The header labels, then one list per row: a group row is its label alone.
[[nodiscard]] std::vector<QStringList> journalReportCsv(const JournalReport &report, const Money &money);

// The kind's title and the period, as the CSV and the PDF are named: "Journal detail 01/03/2025 – 31/03/2025".
[[nodiscard]] QString journalReportName(const JournalReportSpec &spec);

// "1 entry · 2 lines", "2 entries · 5 lines".
[[nodiscard]] QString journalReportCounts(const JournalReport &report);

// How the filters name a contact and a project; nullopt when it is not known.
struct JournalFilterNames {
    std::function<std::optional<QString>(const QString &)> contactName;
    std::function<std::optional<QString>(const QString &)> projectCode;
};

// "Source: Invoice" or "3 sources", "1 account" or "3 accounts", "Contact: …", "Project: …",
// "Posted by …", the search text in quotation marks and "Reversed entries left out", each only
// when that filter is set.
[[nodiscard]] QStringList journalReportFilters(const JournalReportSpec &spec, const JournalFilterNames &names);

} // namespace oz::accounting
