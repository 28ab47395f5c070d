/*
 * Turns a journal report into words. journalRowCellText decides whether a position shows the row's
 * label or its value and leaves the value to journalCellText, which picks the format from the type
 * the cell holds and then from the column. journalReportCsv sends the non-group rows through the
 * same pair, so the export follows the same rules. The name, counts and filter texts are built
 * separately from the spec or the report's totals. No state is kept between calls.
 */
#include "accounting/src/domain/journal_report_text.h"

#include "accounting/src/domain/day_text.h"

namespace oz::accounting {
namespace {

// Only a count of exactly 1 takes the singular, so 0 gives "0 entries".
QString journalCountText(int count, const QString &one, const QString &many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace

QString journalCellText(const ReportCell &cell, JournalColumn column, const Money &money)
{
    if (const auto *day = std::get_if<QDate>(&cell))
        return formatDay(*day);
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    const auto *number = std::get_if<qint64>(&cell);
    if (!number)
        return {};
    // A number in a text column is a count, not money: it must leave here as bare digits before
    // Money can format it as an amount.
    if (isText(column))
        return QString::number(*number);
    // The column test matters: a zero in another amount column is still printed.
    if (*number == 0 && (column == JournalColumn::debit || column == JournalColumn::credit))
        return {};
    return money.plain(*number, {.parens = true});
}

QString journalRowCellText(const ReportRow &row, std::size_t index, JournalColumn column, const Money &money)
{
    // A row may hold fewer cells than the report has columns. Testing the size first also keeps
    // front() and the indexing below in bounds.
    if (index >= row.cells.size())
        return index == 0 && row.label ? *row.label : QString();
    // A first cell that holds a value wins over the label.
    if (index == 0 && row.label && std::holds_alternative<std::monostate>(row.cells.front()))
        return *row.label;
    return journalCellText(row.cells[index], column, money);
}

std::vector<QStringList> journalReportCsv(const JournalReport &report, const Money &money)
{
    std::vector<QStringList> rows;
    rows.reserve(report.rows.size() + 1);
    QStringList header;
    for (const JournalColumn column : report.columns)
        header << label(column);
    rows.push_back(header);
    for (const ReportRow &row : report.rows) {
        // A group row is written as one field and is not padded to the column count, so readers of
        // the rows can't assume equal lengths.
        if (row.kind == ReportRowKind::group) {
            rows.push_back({row.label.value_or(QString())});
            continue;
        }
        QStringList cells;
        for (std::size_t index = 0; index < report.columns.size(); ++index)
            cells << journalRowCellText(row, index, report.columns[index], money);
        rows.push_back(cells);
    }
    return rows;
}

QString journalReportName(const JournalReportSpec &spec)
{
    return title(spec.kind) + QLatin1Char(' ') + formatSpan(spec.span);
}

QString journalReportCounts(const JournalReport &report)
{
    return journalCountText(report.entryCount, QStringLiteral("entry"), QStringLiteral("entries")) + QStringLiteral(" · ") +
           journalCountText(report.lineCount, QStringLiteral("line"), QStringLiteral("lines"));
}

QStringList journalReportFilters(const JournalReportSpec &spec, const JournalFilterNames &names)
{
    QStringList filters;
    if (spec.sources.size() == 1)
        filters << QStringLiteral("Source: ") + label(*spec.sources.begin());
    else if (!spec.sources.empty())
        filters << QString::number(spec.sources.size()) + QStringLiteral(" sources");
    if (!spec.accountIds.empty())
        filters << journalCountText(int(spec.accountIds.size()), QStringLiteral("account"), QStringLiteral("accounts"));
    const QString unknown = QStringLiteral("—");
    // Calling an empty std::function throws, so it is tested first; a missing function and an
    // unknown id both end as the dash.
    if (spec.contactId)
        filters << QStringLiteral("Contact: ") + (names.contactName ? names.contactName(*spec.contactId) : std::nullopt).value_or(unknown);
    if (spec.projectId)
        filters << QStringLiteral("Project: ") + (names.projectCode ? names.projectCode(*spec.projectId) : std::nullopt).value_or(unknown);
    if (spec.postedBy)
        filters << QStringLiteral("Posted by ") + *spec.postedBy;
    if (!spec.search.isEmpty())
        filters << QStringLiteral("“") + spec.search + QStringLiteral("”");
    // A reversals report does not get this text, even with includeReversed off.
    if (!spec.includeReversed && spec.kind != JournalReportKind::reversals)
        filters << QStringLiteral("Reversed entries left out");
    return filters;
}

} // namespace oz::accounting
