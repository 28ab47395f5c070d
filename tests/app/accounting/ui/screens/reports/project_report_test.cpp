/*
 * Tests the project profitability report through the real page. Each test serves figures from the
 * books, opens the report, waits for its rows and compares the table, the footer and the CSV with
 * amounts worked out from those figures. Contacts come in a separate answer and may reach the
 * table after the rows. The last test takes pictures of the page at two widths in the light and
 * the dark look.
 */
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/reports/project_report.h"
#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/screens/reports/derived_reports_data.h"
#include "tests/app/accounting/ui/screens/reports/reports_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::reports_test {
namespace {

// A project of the report as the books send it, named after its code.
ProjectFinancials reportProject(const QString &code, qint64 revenue, qint64 costOfSales, qint64 expenses)
{
    return projectFigures(code, QStringLiteral("Shopfront ") + code, revenue, costOfSales, expenses);
}

class ProjectReportTest : public ReportsFixture
{
protected:
    // Keys each project by its own id, as the reply expects. It has to be called before the report
    // is opened.
    void serveFigures(const std::vector<ProjectFinancials> &rows)
    {
        KeyedValues<ProjectFinancials> figures;
        for (const ProjectFinancials &row : rows)
            figures.emplace_back(row.project.id, row);
        books.answer(QStringLiteral("reports.projectFinancials"), projectsReply(figures));
    }

    // Null while the page has no table, so callers check it before use.
    static AcTable<ProjectFinancials> *tableOf(const ReportPage *page)
    {
        return page->findChild<AcTable<ProjectFinancials> *>(QStringLiteral("projectReportTable"));
    }

    // Call it only when the page has rows to export, since the optional is read unchecked. Cells
    // are joined by plain commas without quoting, and an empty cell leaves nothing between them,
    // as in the trailing comma of a row without a margin.
    static QStringList csvTexts(const ReportPage *page)
    {
        QStringList lines;
        for (const AcCsvRow &row : *page->csvRows()) {
            QStringList cells;
            for (const QVariant &cell : row)
                cells << cell.toString();
            lines << cells.join(QLatin1Char(','));
        }
        return lines;
    }
};

TEST_F(ProjectReportTest, TheMostProfitableComeFirstAndALossShowsInRedParentheses)
{
    // Served out of order on purpose. The profits are 1000 - 400 - 700 = -100, 50000 - 10000 -
    // 5000 = 35000 and -2500, so P2 must come first and P3 last.
    serveFigures({reportProject("P1", 1000, 400, 700), reportProject("P2", 50000, 10000, 5000), reportProject("P3", 0, 0, 2500)});
    // P2 has a contact that can be found, P3 one that cannot, and P1 has no entry.
    books.answer(QStringLiteral("directory.projectContacts"), R"({"proj-P2":["c1"],"proj-P3":["gone"]})");
    ReportPage *page = openReport(FinancialReport::projects);
    ASSERT_TRUE(waitForRows(page));
    // The page draws its table anew as the contacts arrive: each look finds the one shown.
    const auto table = [page] { return tableOf(page); };
    ASSERT_TRUE(table());
    std::vector<QString> order;
    for (int row = 0; row < 3; ++row)
        order.push_back(table()->shownRow(row)->project.id);
    EXPECT_EQ(order, (std::vector<QString>{"proj-P2", "proj-P1", "proj-P3"}));
    // The rows can be there before the contacts, so the name is waited for. The table is tested
    // for null on each try because it may be between two drawings.
    ASSERT_TRUE(oz::test::waitUntil([table] { return table() && table()->shownCells(0).at(1).content == "Gulf Print Co"; }, 5000));
    EXPECT_EQ(table()->shownCells(2).at(1).content, "–") << "a project whose contacts are all unknown";
    // Held by value, so the cells stay valid if the table is drawn again.
    const std::vector<AcCell> loss = table()->shownCells(1);
    EXPECT_EQ(loss.at(0).content, "P1 · Shopfront P1");
    EXPECT_EQ(loss.at(5).content, "(1.00)");
    EXPECT_TRUE(loss.at(5).negative);
    // A loss of 100 on a revenue of 1000. P3 has no revenue to divide by and shows a dash.
    EXPECT_EQ(loss.at(6).content, "-10.0%");
    EXPECT_EQ(table()->shownCells(2).at(6).content, "–");
    EXPECT_EQ(table()->countLine(), "3 records");
    // The export follows the order of the table but writes a loss with a minus sign and leaves an
    // undefined margin empty, where the table uses parentheses and a dash.
    EXPECT_EQ(csvTexts(page), QStringList({"Code,Project,Revenue,Cost of sales,Overheads,Profit,Margin %",
                                           "P2,Shopfront P2,500.00,100.00,50.00,350.00,70.0",
                                           "P1,Shopfront P1,10.00,4.00,7.00,-1.00,-10.0", "P3,Shopfront P3,0.00,0.00,25.00,-25.00,"}));
    // The footer is worked out from a single losing project, so its total must show the loss in
    // the same way as a row does.
    const AcTableFooter footer = projectReportFooter(projectReportRows({{"proj-P1", reportProject("P1", 1000, 400, 700)}}), container.ref().read(moneyProvider));
    EXPECT_EQ(footer.cells.at(5)->content, "(1.00)");
    EXPECT_TRUE(footer.cells.at(5)->negative);
    EXPECT_FALSE(footer.cells.at(6).has_value()) << "no total margin";

    // Outside the module's links the project's page is the placeholder of the link.
    QTest::mouseClick(table()->body()->viewport(), Qt::LeftButton, {}, table()->rowRect(0).center());
    ASSERT_TRUE(oz::test::waitUntil([this] {
        const auto *placeholder = qobject_cast<const ScreenPlaceholder *>(section->currentPage());
        return placeholder && placeholder->title() == "Project";
    }, 5000));
}

TEST_F(ProjectReportTest, NoProjectsGiveAnEmptyTableZeroTotalsAndTheTitlesAlone)
{
    // No projects is still a valid report here: the table, its zero totals and the export titles
    // remain.
    serveFigures({});
    ReportPage *page = openReport(FinancialReport::projects);
    ASSERT_TRUE(waitForRows(page));
    AcTable<ProjectFinancials> *table = tableOf(page);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->countLine(), "0 records");
    EXPECT_EQ(csvTexts(page), QStringList({"Code,Project,Revenue,Cost of sales,Overheads,Profit,Margin %"}));
    const AcTableFooter footer = projectReportFooter({}, container.ref().read(moneyProvider));
    // The dot marks a cell that is unset, which tells it apart from one with empty content.
    QStringList cells;
    for (const std::optional<AcCell> &cell : footer.cells)
        cells << (cell ? cell->content : QStringLiteral("·"));
    EXPECT_EQ(cells, QStringList({"Total", "·", "0.00", "0.00", "0.00", "0.00", "·"}));
}

TEST_F(ProjectReportTest, Pictures)
{
    serveFigures({reportProject("P1", 1000, 400, 700), reportProject("P2", 5000000, 1800000, 950000), reportProject("P3", 0, 0, 25000)});
    books.answer(QStringLiteral("directory.projectContacts"), R"({"proj-P2":["c1"]})");
    for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{390, false}, std::pair{390, true}}) {
        SCOPED_TRACE(width);
        // Made before the page opens, so that the page is built in this look, and it lasts for one
        // pass of the loop.
        oz::test::PlatformLookScope look(dark);
        ReportPage *page = openReport(FinancialReport::projects, width);
        ASSERT_TRUE(waitForRows(page));
        // Lets pending work such as the contacts finish, so that the picture shows the settled
        // page.
        oz::test::runUntilIdle();
        // Width and look are both part of the name, which gives each of the four passes its own
        // picture.
        EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/reports/project_profitability_%1_%2").arg(width).arg(dark ? "dark" : "light"))
                         .isEmpty());
        // Takes the page down before the next pass opens one: first the section's page, then the
        // navigator's, with hub cleared so that it does not point to the old screen.
        section->pop();
        navigator.pop();
        hub = nullptr;
        oz::test::runUntilIdle();
    }
}

} // namespace
} // namespace oz::accounting::reports_test
