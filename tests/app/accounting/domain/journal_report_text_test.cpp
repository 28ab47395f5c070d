/*
 * Checks the text a journal report is turned into: single cells, the rows of a CSV export, the
 * entry and line counts, and the list of active filters. The tests build their input in memory and
 * compare the result with literal strings, so a change of wording, separator or order fails here.
 * Dates are the exception: their expected text comes from formatDay, so the day format can change
 * without touching these tests.
 */
#include "accounting/src/domain/journal_report_text.h"

#include "accounting/src/domain/day_text.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Amounts are integers in minor units; with two decimals, 123456 is written as 1,234.56.
const Money kReportTextMoney(QStringLiteral("AED"), 2);

TEST(JournalReportText, CellsWriteZerosAndNegativesByTheirColumn)
{
    struct Case {
        ReportCell cell;
        JournalColumn column;
        QString text;
    };
    // The column decides how a number reads, not the value alone: zero is blank under debit and
    // credit but 0.00 under closing and amount, and lineCount shows 3 as a plain count rather than
    // 0.03.
    const std::vector<Case> cases{
        {std::monostate{}, JournalColumn::narration, ""},
        {qint64(0), JournalColumn::debit, ""},
        {qint64(0), JournalColumn::credit, ""},
        {qint64(0), JournalColumn::closing, "0.00"},
        {qint64(0), JournalColumn::amount, "0.00"},
        {qint64(-1250), JournalColumn::closing, "(12.50)"},
        {qint64(123456), JournalColumn::debit, "1,234.56"},
        {qint64(3), JournalColumn::lineCount, "3"},
        {QDate(2025, 3, 14), JournalColumn::date, formatDay(QDate(2025, 3, 14))},
        {QStringLiteral("=SUM(A1)"), JournalColumn::narration, "=SUM(A1)"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(journalCellText(row.cell, row.column, kReportTextMoney), row.text);
    }
}

TEST(JournalReportText, TheCsvPutsLabelsInEmptyFirstCellsAndGroupsInOneCell)
{
    JournalReport report;
    report.columns = {JournalColumn::date, JournalColumn::narration, JournalColumn::debit};
    // The group row has a label and no cells, while the subtotal has a label and an empty first
    // cell; the two must come out differently.
    report.rows = {
        {.kind = ReportRowKind::group, .label = QStringLiteral("1000 · Cash")},
        {.kind = ReportRowKind::data, .cells = {QDate(2025, 3, 1), QStringLiteral("Takings"), qint64(5000)}, .entryId = QStringLiteral("e1")},
        {.kind = ReportRowKind::subtotal, .cells = {std::monostate{}, std::monostate{}, qint64(5000)}, .label = QStringLiteral("Subtotal")},
    };
    const std::vector<QStringList> rows = journalReportCsv(report, kReportTextMoney);
    // Four rows are the header plus the three above. ASSERT ends the test on a mismatch, so the
    // indexing below can't run past the end.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (QStringList{"Date", "Narration", "Debit"}));
    EXPECT_EQ(rows[1], (QStringList{"1000 · Cash"}));
    EXPECT_EQ(rows[2], (QStringList{formatDay(QDate(2025, 3, 1)), "Takings", "50.00"}));
    // The label fills the empty first cell and the second stays blank, which keeps 50.00 under
    // Debit.
    EXPECT_EQ(rows[3], (QStringList{"Subtotal", "", "50.00"}));
}

TEST(JournalReportText, CountsAreSingularForOne)
{
    JournalReport report;
    report.entryCount = 1;
    report.lineCount = 2;
    EXPECT_EQ(journalReportCounts(report), "1 entry · 2 lines");
    report.entryCount = 2;
    report.lineCount = 5;
    EXPECT_EQ(journalReportCounts(report), "2 entries · 5 lines");
}

TEST(JournalReportText, FiltersNameWhatIsSetInOrder)
{
    const DateSpan march(QDate(2025, 3, 1), QDate(2025, 3, 31));
    // Only c1 has a name and no project is ever found, so both outcomes of a lookup are covered.
    const JournalFilterNames names{.contactName = [](const QString &id) -> std::optional<QString> {
                                       return id == "c1" ? std::optional<QString>("Blue Cafe") : std::nullopt;
                                   },
                                   .projectCode = [](const QString &) -> std::optional<QString> { return std::nullopt; }};
    const JournalReportSpec plain = JournalReportSpec::initial(JournalReportKind::detail, march);
    // The date span is set here too, yet it doesn't count as a filter.
    EXPECT_TRUE(journalReportFilters(plain, names).isEmpty());

    const JournalReportSpec filtered = plain.copyWith({.sources = std::set{JournalSource::invoice},
                                                       .includeReversed = false,
                                                       .accountIds = std::set<QString>{"a1", "a2", "a3"},
                                                       .contactId = [] { return std::optional<QString>("c1"); },
                                                       .projectId = [] { return std::optional<QString>("p-gone"); },
                                                       .postedBy = [] { return std::optional<QString>("dana"); },
                                                       .search = QStringLiteral("rent")});
    // A single source is named but accounts are counted, and an id without a project code still
    // shows, as a dash. The order is fixed by the function: includeReversed is set second above
    // but comes last.
    EXPECT_EQ(journalReportFilters(filtered, names),
              (QStringList{"Source: Invoice", "3 accounts", "Contact: Blue Cafe", "Project: —", "Posted by dana", "“rent”",
                           "Reversed entries left out"}));

    const JournalReportSpec reversals = JournalReportSpec::initial(JournalReportKind::reversals, march)
                                            .copyWith({.sources = std::set{JournalSource::invoice, JournalSource::bill},
                                                       .includeReversed = false,
                                                       .accountIds = std::set<QString>{"a1"}});
    // Two sources switch from a name to a count, and a reversals report doesn't mention
    // includeReversed even when it is false.
    EXPECT_EQ(journalReportFilters(reversals, names), (QStringList{"2 sources", "1 account"}));
}

} // namespace
} // namespace oz::accounting
