/*
 * Shows the journal report table in a real window and checks its widths, painted texts, row
 * heights, mouse behaviour and how much it paints. Each test builds a JournalReport from the row
 * helpers and hands it to ShownTable, which lays the table out and runs the event loop until idle.
 * The test then reads the table's geometry, or the texts and colours recovered from its painting.
 * Clicks go to the list's viewport and come back through the table's callback into
 * ShownTable::opened. Cells are matched to columns by position, so a row must list its cells in
 * the order of its report's columns.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_table.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "tests/app/accounting/ui/screens/journals_screen/painted_journal_table.h"
#include "tests/support/wait_for.h"

#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

const std::vector<JournalColumn> kDetailColumns{JournalColumn::date, JournalColumn::entry, JournalColumn::narration, JournalColumn::debit,
                                                JournalColumn::credit};

// The cells follow kDetailColumns, so rows made here fit only reports with those five columns.
// Amounts are in minor units: 125000 is shown as 1,250.00.
ReportRow dataRow(QString entry, QString narration, qint64 debit, qint64 credit, bool reversed = false)
{
    // Braced initialisers run left to right, so the "JE-" cell is built from entry before the last
    // field moves it away.
    return {.kind = ReportRowKind::data,
            .cells = {QDate(2025, 10, 5), QStringLiteral("JE-") + entry, std::move(narration), debit, credit},
            .dimmed = reversed,
            .entryId = std::move(entry)};
}

ReportRow labelRow(ReportRowKind kind, QString label, qint64 debit, qint64 credit)
{
    // The first three cells are empty on purpose: the label is kept apart from them and is drawn
    // from the first cell on, while the amounts stay under debit and credit.
    return {.kind = kind, .cells = {std::monostate(), std::monostate(), std::monostate(), debit, credit}, .label = std::move(label)};
}

std::shared_ptr<const JournalReport> reportOf(std::vector<JournalColumn> columns, std::vector<ReportRow> rows)
{
    return std::make_shared<const JournalReport>(JournalReport{.columns = std::move(columns), .rows = std::move(rows)});
}

// The table alone in a window `width` wide, as the report page lays it out.
struct ShownTable {
    // The callback captures this, so a ShownTable has to stay where it was built; its QWidget
    // member already rules out copying.
    explicit ShownTable(int width, std::shared_ptr<const JournalReport> report)
        : table(new JournalReportTable([this](const QString &entry) { opened.append(entry); }))
    {
        // The layout makes the window the table's parent, and its zero margins give the table
        // exactly the width the test asks for.
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(table);
        table->setReport(std::move(report), Money(QStringLiteral("AED"), 2));
        window.resize(width, 500);
        window.show();
        // Layout and first paint happen in the event loop, so sizes can be read only after this
        // has run.
        oz::test::runUntilIdle();
    }

    void clickRow(int row) const
    {
        // The row's rectangle is in viewport coordinates, and a list view takes its mouse events
        // on the viewport, so the click is sent there and not to the table.
        const QRect place = table->rowRect(row);
        QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, place.center());
    }

    // Owns the table through its layout, so the raw pointer below is valid for as long as this
    // struct lives.
    QWidget window;
    JournalReportTable *table;
    QStringList opened;
};

TEST(JournalReportTable, TakesTheOfferedWidthOrItsLeastWidthAndScrollsSideways)
{
    struct Case {
        const char *name;
        int offered;
        int drawn;
        bool sideways;
    };
    // The least width is 32 + 13 * 52 = 708, the 13 being 2 + 2 + 5 + 2 + 2 shares. An offer of
    // 600 therefore still draws 708 and scrolls, 708 fits without scrolling, and 900 is used in
    // full.
    for (const Case &row : {Case{"phone_page", 600, 708, true}, Case{"wide_page", 900, 900, false}, Case{"exactly_enough", 708, 708, false}}) {
        SCOPED_TRACE(row.name);
        ShownTable shown(row.offered, reportOf(kDetailColumns, {dataRow("1", "Rent", 5000, 0)}));
        EXPECT_EQ(shown.table->minimumTableWidth(), 32 + 52 * 13) << "date 2, entry 2, narration 5, debit 2, credit 2";
        EXPECT_EQ(shown.table->findChild<QWidget *>(QStringLiteral("journalReportFrame"))->width(), row.drawn);
        const auto *sideways = shown.table->findChild<QScrollArea *>(QStringLiteral("journalReportSideways"));
        // A scroll bar whose maximum is 0 has nowhere to scroll.
        EXPECT_EQ(sideways->horizontalScrollBar()->maximum() > 0, row.sideways);
    }
}

TEST(JournalReportTable, CellsShowTheirTextsWholeWhereTheyFit)
{
    ShownTable shown(900, reportOf(kDetailColumns, {{.kind = ReportRowKind::group, .label = QStringLiteral("1000 · Bank current account")},
                                                    dataRow("1", "Office rent", 125000, 0),
                                                    labelRow(ReportRowKind::subtotal, QStringLiteral("Subtotal"), 125000, 0),
                                                    labelRow(ReportRowKind::total, QStringLiteral("Total"), 125000, 125000)}));
    const PaintedJournalTable table = paintedTable(*shown.table, kDetailColumns);
    EXPECT_EQ(table.headerText(0), "DATE");
    EXPECT_EQ(table.headerText(2), "NARRATION");
    EXPECT_EQ(table.cell(0, 0), "1000 · Bank current account") << "a group row is one band with its label";
    EXPECT_EQ(table.cell(0, 1), QString());
    // Day comes before month: 5 October is written 05/10.
    EXPECT_EQ(table.cell(1, 0), "05/10/2025");
    EXPECT_EQ(table.cell(1, 1), "JE-1");
    EXPECT_EQ(table.cell(1, 3), "1,250.00");
    EXPECT_EQ(table.cell(1, 4), QString()) << "a zero credit is left empty";
    EXPECT_EQ(table.cell(2, 0), "Subtotal");
    EXPECT_EQ(table.cell(3, 0), "Total") << "a total's label stands in its empty first cell";
    EXPECT_EQ(table.cell(3, 4), "1,250.00");
}

TEST(JournalReportTable, AZeroOutsideDebitAndCreditShowsAsAFormattedZero)
{
    const std::vector<JournalColumn> columns{JournalColumn::date, JournalColumn::debit, JournalColumn::credit, JournalColumn::balance};
    // All three amounts are zero, so the row shows that only debit and credit go blank while the
    // balance keeps its 0.00.
    ShownTable shown(900, reportOf(columns, {{.kind = ReportRowKind::data, .cells = {QDate(2025, 3, 1), qint64(0), qint64(0), qint64(0)}}}));
    const PaintedJournalTable table = paintedTable(*shown.table, columns);
    EXPECT_EQ(table.cell(0, 1), QString());
    EXPECT_EQ(table.cell(0, 2), QString());
    EXPECT_EQ(table.cell(0, 3), "0.00");
}

TEST(JournalReportTable, WideColumnsTakeTwoLinesAndNarrowOnesOneEachCutWithAnEllipsis)
{
    const QString narration = QStringLiteral("Monthly rent for the print shop, the store room and the loading bay at the back, paid by transfer");
    // 708 is the least width, so the columns are as narrow as they get and both long texts
    // overflow.
    ShownTable shown(708, reportOf(kDetailColumns, {dataRow("123456789012345", narration, 5000, 0)}));
    const PaintedJournalTable table = paintedTable(*shown.table, kDetailColumns);
    const QString wide = table.cell(0, 2);
    // One line break means two painted lines. The test stops here if that fails, as the next check
    // takes the text before the break.
    ASSERT_EQ(wide.count(QLatin1Char('\n')), 1) << qPrintable(wide);
    EXPECT_TRUE(narration.startsWith(wide.section(QLatin1Char('\n'), 0, 0)));
    EXPECT_TRUE(wide.endsWith(QChar(0x2026))) << "what two lines cannot hold is cut";
    const QString narrow = table.cell(0, 1);
    EXPECT_FALSE(narrow.contains(QLatin1Char('\n')));
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << qPrintable(narrow);
}

TEST(JournalReportTable, ALabelRunsOnOverTheEmptyCellsAfterIt)
{
    // Zero amounts leave debit and credit blank too, so no cell in the row stops the label, and it
    // must come out without an ellipsis.
    ShownTable shown(708, reportOf(kDetailColumns, {labelRow(ReportRowKind::subtotal, QStringLiteral("Opening balance of the period"), 0, 0)}));
    EXPECT_EQ(paintedTable(*shown.table, kDetailColumns).cell(0, 0), "Opening balance of the period");
}

TEST(JournalReportTable, EveryRowIsOneHeight)
{
    ShownTable shown(900, reportOf(kDetailColumns, {{.kind = ReportRowKind::group, .label = QStringLiteral("1000 · Bank")},
                                                    dataRow("1", "Rent", 5000, 0),
                                                    labelRow(ReportRowKind::total, QStringLiteral("Total"), 5000, 0)}));
    // With uniform sizes QListView measures one item and uses its size for the others, so a row of
    // another height would be misplaced.
    EXPECT_TRUE(shown.table->body()->uniformItemSizes());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(shown.table->rowRect(row).height(), shown.table->rowRect(0).height()) << row;
    EXPECT_GE(shown.table->rowRect(1).height(), 32);
}

TEST(JournalReportTable, RowsOfAnEntryLightUpAndOpenItReversedOrNot)
{
    ShownTable shown(900, reportOf(kDetailColumns, {{.kind = ReportRowKind::group, .label = QStringLiteral("1000 · Bank")},
                                                    dataRow("e1", "Rent", 5000, 0), dataRow("e2", "Reversed rent", 5000, 0, true),
                                                    labelRow(ReportRowKind::total, QStringLiteral("Total"), 10000, 0)}));
    JournalReportTable &table = *shown.table;
    QWidget *viewport = table.body()->viewport();
    // Hovering is tested on a data row first; moving on to the total row must then both clear this
    // highlight and bring back the arrow cursor.
    QTest::mouseMove(viewport, table.rowRect(1).center());
    EXPECT_EQ(paintedRowColour(table, 1), AcColors::blue50());
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(viewport, table.rowRect(3).center());
    EXPECT_EQ(paintedRowColour(table, 1), AcColors::surface());
    EXPECT_EQ(paintedRowColour(table, 3), AcColors::surfaceAlt()) << "a total row without an entry does not light up";
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);

    // Rows 0 and 3 carry no entryId and must add nothing to opened. Row 2 is dimmed as reversed
    // but still has its id, so it opens like row 1.
    for (const int row : {0, 1, 2, 3})
        shown.clickRow(row);
    EXPECT_EQ(shown.opened, (QStringList{"e1", "e2"})) << "group and total rows do not react";
}

TEST(JournalReportTable, AHundredThousandRowsPaintOnlyThoseInView)
{
    std::vector<ReportRow> rows;
    rows.reserve(100'000);
    for (int index = 0; index < 100'000; ++index)
        rows.push_back(dataRow(QString::number(index), QStringLiteral("Rent"), 5000, 0));
    ShownTable shown(900, reportOf(kDetailColumns, std::move(rows)));
    const std::set<int> painted = paintedTable(*shown.table, kDetailColumns).rows;
    EXPECT_FALSE(painted.empty());
    // 500 / 32 is 15 in whole numbers, plus 2 for rows cut off at the top and bottom, so at most
    // 17. The bound relies on rows being at least 32 high.
    EXPECT_LE(painted.size(), std::size_t(500 / 32 + 2));
}

} // namespace
} // namespace oz::accounting
