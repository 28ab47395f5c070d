/*
 * Builds the aged reports for money owed by customers and to suppliers from one routine that takes
 * the side as a flag. Once the rows for that side and date have loaded, it makes a table with a
 * totals footer and, from the same rows, the lines for export. The columns, footer and export each
 * walk the buckets in the order of the headings, so a new or moved bucket has to be matched in the
 * list of headings.
 */
#include "accounting/src/ui/screens/reports/aged_report.h"

#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/reports/row_link_opener.h"

#include <numeric>

namespace oz::accounting {
namespace {

// From this band on, an amount is overdue long enough to warn.
constexpr std::size_t kAgedFirstLateBucket = 3;

// Counting from 0, bucket 3 is "61–90 days", so that column and "90+ days" warn while the first
// three do not. A zero is a muted dash in every column, so an empty late bucket raises no warning.
AcCell agedBucketCell(const Money &money, qint64 minor, std::size_t bucket)
{
    if (minor == 0)
        return AcCell::muted(QStringLiteral("–"));
    const AcCell amount = AcCell::amount(money, minor);
    return bucket >= kAgedFirstLateBucket ? amount.warning() : amount;
}

std::vector<AcColumn<AgedRow>> agedColumns(bool receivables, const Money &money)
{
    std::vector<AcColumn<AgedRow>> columns{
        {.label = receivables ? QStringLiteral("Customer") : QStringLiteral("Supplier"),
         .flex = 4,
         .cell = [](const AgedRow &row) { return AcCell::text(row.contactName); }},
    };
    // The index is captured by value because the cells are drawn after the loop has ended. The
    // headings list must hold at least as many entries as there are buckets, or this lookup runs
    // past its end.
    for (std::size_t bucket = 0; bucket < AgedRow::kBucketCount; ++bucket)
        columns.push_back({.label = agedBucketHeadings()[qsizetype(bucket)],
                           .flex = 2,
                           .numeric = true,
                           .cell = [money, bucket](const AgedRow &row) { return agedBucketCell(money, row.buckets[bucket], bucket); }});
    columns.push_back({.label = QStringLiteral("Total"),
                       .flex = 2,
                       .numeric = true,
                       .cell = [money](const AgedRow &row) { return AcCell::amount(money, agedRowTotal(row)).bolder(); }});
    return columns;
}

ReportBody agedReport(const ReportBuildInputs &inputs, bool receivables)
{
    // The side and the date together pick the provider, so changing either one asks for different
    // rows.
    const AgedKey key{.receivables = receivables, .asOf = inputs.state.asOf};
    return reportOnceLoaded(inputs.reads.watch(agedProvider(key)), [&](const std::vector<AgedRow> &rows) {
        // The table needs the opener for its taps and the opener needs the table as its view, so
        // the opener is made first and given the table once it exists.
        RowLinkOpener opener;
        auto *empty = acEmptyState(AcIcon::checkCircle,
                                       receivables ? QStringLiteral("Nobody owes you anything") : QStringLiteral("You don't owe anything"));
        auto *table = new AcTable<AgedRow>(agedColumns(receivables, inputs.money),
                                           {.onTap = opener.tap<AgedRow>(AcLink::contact, &AgedRow::contactId),
                                            .footer = agedFooter(rows, inputs.money),
                                            .empty = empty,
                                            .noun = QStringLiteral("record")});
        table->setObjectName(QStringLiteral("agedTable"));
        opener.setView(table);
        table->setRows(rows);
        return ReportBody{.body = table, .rows = agedCsv(rows, inputs.money)};
    });
}

} // namespace

// Built on the first call and kept for the life of the program, which makes returning a reference
// valid.
const QStringList &agedBucketHeadings()
{
    static const QStringList headings{QStringLiteral("Current"), QStringLiteral("1–30 days"), QStringLiteral("31–60 days"),
                                      QStringLiteral("61–90 days"), QStringLiteral("90+ days")};
    return headings;
}

// The start value sets the type of the sum: a plain 0 would add up in int and could overflow above
// 2,147,483,647 minor units.
qint64 agedRowTotal(const AgedRow &row)
{
    return std::accumulate(row.buckets.begin(), row.buckets.end(), qint64(0));
}

// Buckets of 100, 0, 50, 0, 0 and 200, 0, 0, 0, 30 give the sums 300, 0, 50, 0, 30 and the total
// 380. The cells must match the columns one for one: the label, each bucket, then the total. A sum
// of zero is passed as an amount, not replaced by a dash.
AcTableFooter agedFooter(const std::vector<AgedRow> &rows, const Money &money)
{
    std::array<qint64, AgedRow::kBucketCount> sums{};
    qint64 total = 0;
    for (const AgedRow &row : rows) {
        for (std::size_t bucket = 0; bucket < AgedRow::kBucketCount; ++bucket)
            sums[bucket] += row.buckets[bucket];
        total += agedRowTotal(row);
    }
    AcTableFooter footer{{AcCell::text(QStringLiteral("Total"))}};
    for (const qint64 sum : sums)
        footer.cells.emplace_back(AcCell::amount(money, sum));
    footer.cells.emplace_back(AcCell::amount(money, total));
    return footer;
}

// Amounts are written as editable text, zeros included, without the table's dashes. The first
// heading is "Contact" for both sides, as this function is not told which one it exports.
std::vector<AcCsvRow> agedCsv(const std::vector<AgedRow> &rows, const Money &money)
{
    std::vector<AcCsvRow> csv;
    csv.reserve(rows.size() + 1);
    AcCsvRow header{QStringLiteral("Contact")};
    for (const QString &heading : agedBucketHeadings())
        header.emplace_back(heading);
    header.emplace_back(QStringLiteral("Total"));
    csv.push_back(std::move(header));
    for (const AgedRow &row : rows) {
        AcCsvRow line{row.contactName};
        for (const qint64 amount : row.buckets)
            line.emplace_back(money.editable(amount));
        line.emplace_back(money.editable(agedRowTotal(row)));
        csv.push_back(std::move(line));
    }
    return csv;
}

// The flag passed here selects the data, the name of the first column and the text shown when
// nothing is owed.
ReportBody agedReceivablesReport(const ReportBuildInputs &inputs)
{
    return agedReport(inputs, true);
}

ReportBody agedPayablesReport(const ReportBuildInputs &inputs)
{
    return agedReport(inputs, false);
}

} // namespace oz::accounting
