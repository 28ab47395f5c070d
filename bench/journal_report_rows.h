#pragma once
// A journal detail of `rowCount` data rows over every one of its 14 columns, as the benches
// of its PDF and of its table on screen give it: dates over a year, narrations long enough to
// wrap, every other row a debit.
#include "accounting/src/domain/journal_report.h"

namespace oz::accounting {

inline JournalReport benchJournalDetail(int rowCount)
{
    const std::vector<JournalColumn> &offered = columns(JournalReportKind::detail);
    JournalReport report{.spec = JournalReportSpec::initial(JournalReportKind::detail, DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31)))
                                     .copyWith({.columns = std::set<JournalColumn>(offered.begin(), offered.end())})};
    report.columns = report.spec.shownColumns();
    for (int index = 0; index < rowCount; ++index) {
        ReportRow row{.kind = ReportRowKind::data, .entryId = QString::number(index)};
        for (const JournalColumn column : report.columns) {
            switch (column) {
            case JournalColumn::date:
                row.cells.emplace_back(QDate(2025, 1, 1).addDays(index % 365));
                break;
            case JournalColumn::narration:
                row.cells.emplace_back(QStringLiteral("Monthly rent for the print shop and the store room, paid by transfer %1").arg(index));
                break;
            case JournalColumn::tax:
            case JournalColumn::debit:
            case JournalColumn::credit:
                row.cells.emplace_back(qint64(index % 2 == 0 ? 125000 + index : 0));
                break;
            default:
                row.cells.emplace_back(QStringLiteral("%1 %2").arg(label(column)).arg(index % 97));
            }
        }
        report.rows.push_back(std::move(row));
    }
    report.entryCount = rowCount / 2;
    report.lineCount = rowCount;
    return report;
}

} // namespace oz::accounting
