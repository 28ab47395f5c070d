/*
 * Checks the project list and the project page against canned projects, customer links and
 * figures. A test serves its replies, opens the section, shows a screen and waits until the
 * awaited text or row appears, because projects, links and figures reach the widgets separately.
 * It then compares KPI values and notes, budget rows, table cells or the documents a page would
 * open. Amounts are in minor units, and the expected margins and variances follow from the served
 * numbers. Tests that show several pages in turn pop the navigator back to its first page in
 * between.
 */
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_progress.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/projects/project_budget_row.h"
#include "accounting/src/ui/screens/projects/project_detail_screen.h"
#include "accounting/src/ui/screens/projects/project_dialog.h"
#include "accounting/src/ui/screens/projects/projects_screen.h"
#include "tests/app/accounting/ui/screens/projects/projects_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting {
namespace {

using kit_test::click;
using projects_test::project;
using projects_test::ProjectNumbers;

class ProjectPagesTest : public projects_test::ProjectsFixture
{
protected:
    // Returns once the project itself is shown. The figures and customer names may still be on
    // their way, so tests wait for those separately. The wait is an EXPECT because a function that
    // returns a value can't use a fatal assertion, so the screen comes back even after a timeout.
    ProjectDetailScreen *openProject(const QString &id, int width = 1280)
    {
        auto *screen = new ProjectDetailScreen(container.ref(), id);
        show(screen, width);
        EXPECT_TRUE(oz::test::waitUntil([screen] { return screen->showsProject(); }, 5000));
        return screen;
    }

    // Waits until the page shows the figures of the books.
    [[nodiscard]] static bool waitForMargin(const AcKpiStrip *strip, const QString &value)
    {
        // Looks the KPI up again on each poll and accepts that it may not be there yet, so an
        // absent margin means waiting on instead of reading through null.
        return oz::test::waitUntil([strip, value] {
            const AcKpi *margin = kpi(strip, QStringLiteral("Margin"));
            return margin && margin->value == value;
        }, 5000);
    }

    // Waits until a list shows a profit note, which only figures give.
    [[nodiscard]] static bool waitForFigures(const ProjectsScreen *screen)
    {
        // The shown projects need some revenue for this to succeed. With none, as on the completed
        // tab in the totals test, there is no margin to note and the wait would run out.
        return oz::test::waitUntil([screen] { return kpi(screen->figures(), QStringLiteral("Profit"))->note.has_value(); }, 5000);
    }

    // The rows come in the order of the child widgets. Tests rely on index 0 being revenue and
    // index 1 being costs.
    static std::vector<const ProjectBudgetRow *> budgetRows(const ProjectDetailScreen *screen)
    {
        std::vector<const ProjectBudgetRow *> rows;
        for (const ProjectBudgetRow *row : screen->panels()->findChildren<ProjectBudgetRow *>())
            rows.push_back(row);
        return rows;
    }

    // Puts the labels and values of the detail rows into one flat list. Looking a text up there
    // matches whole entries, so "Customer" isn't found in "Customers".
    static QStringList detailTexts(const ProjectDetailScreen *screen)
    {
        QStringList texts;
        for (const AcKeyValue *row : screen->panels()->findChildren<AcKeyValue *>())
            for (const QLabel *label : row->findChildren<QLabel *>())
                texts << label->text();
        return texts;
    }

    // Row and column count as displayed, so a filter changes which project a row means. The tests
    // use column 2 for customers, 7 for the budget bar and 8 for the status.
    static QString cellText(const AcTable<Project> *table, int row, int column)
    {
        return table->shownCells(row).at(std::size_t(column)).content;
    }
};

TEST_F(ProjectPagesTest, BudgetsOfZeroLeaveTheNotesOutAndTheRowsWithoutABudget)
{
    serveProjects({project("p1", "PRJ-001")});
    // Margin: 100000 less 20000 cost of sales and 10000 expenses leaves 70000, which is 70.0% of
    // the revenue.
    serveFigures({{project("p1", "PRJ-001"), 100000, 20000, 10000}});
    open();
    ProjectDetailScreen *screen = openProject("p1");
    ASSERT_TRUE(waitForMargin(screen->figures(), "70.0%")) << kpi(screen->figures(), "Margin")->value.toStdString();
    EXPECT_EQ(kpi(screen->figures(), "Revenue")->note, std::optional<QString>("No revenue budget"));
    EXPECT_EQ(kpi(screen->figures(), "Costs")->note, std::optional<QString>("No cost budget"));
    EXPECT_EQ(kpi(screen->figures(), "Profit")->note, std::nullopt);
    EXPECT_EQ(kpi(screen->figures(), "Margin")->note, std::nullopt);
    const std::vector<const ProjectBudgetRow *> rows = budgetRows(screen);
    ASSERT_EQ(rows.size(), 2U);
    // With a budget of 0 there is nothing to take a share of or to vary from, so the bar stays at
    // 0 and the variance has no colour.
    for (const ProjectBudgetRow *row : rows) {
        EXPECT_EQ(row->usedLabel()->text(), "No budget");
        EXPECT_EQ(row->bar()->fill().share, 0);
        EXPECT_EQ(row->line().varianceColor(), std::nullopt);
    }
}

TEST_F(ProjectPagesTest, TheKpisAndBudgetRowsFollowTheBudgets)
{
    struct Case {
        const char *name;
        qint64 budgetRevenue, budgetCost, revenue, cost;
        std::optional<qint64> budgetedProfit;
        std::optional<QString> marginNote;
        const char *margin;
        AcTone costTone;
        qint64 costVariance;
        QColor costVarianceColor;
        QColor revenueBar;
    };
    // Equal budgets plan a profit of 0, which drops the profit note but keeps a margin note of
    // 0.0%. The actual margin is (40000 - 80000) / 40000 = -100.0%, and cost exactly at budget is
    // not over. In the second case one minor unit too much turns the cost negative and red, while
    // -30001 / 50000 still rounds to -60.0%. Its revenue has reached the budget of 50000, so that
    // bar is green instead of blue.
    const std::vector<Case> cases{
        {"equal budgets", 80000, 80000, 40000, 80000, std::nullopt, "Budgeted 0.0%", "-100.0%", AcTone::neutral, 0, AcColors::green700(), AcColors::blue()},
        {"one over", 50000, 80000, 50000, 80001, -30000, "Budgeted -60.0%", "-60.0%", AcTone::negative, -1, AcColors::red700(),
         AcColors::green()},
    };
    std::vector<Project> projects;
    std::vector<ProjectNumbers> numbers;
    for (std::size_t each = 0; each < cases.size(); ++each) {
        const Case &c = cases[each];
        Project made = project(QStringLiteral("p%1").arg(each), QStringLiteral("PRJ-%1").arg(each), ProjectStatus::active, c.budgetRevenue,
                               c.budgetCost);
        projects.push_back(made);
        // The whole cost goes in as cost of sales with no expenses, so the cost of a case is
        // exactly the number in the table above.
        numbers.push_back({made, c.revenue, c.cost, 0});
    }
    serveProjects(projects);
    serveFigures(numbers);
    open();
    for (std::size_t each = 0; each < cases.size(); ++each) {
        const Case &c = cases[each];
        SCOPED_TRACE(c.name);
        ProjectDetailScreen *screen = openProject(QStringLiteral("p%1").arg(each));
        ASSERT_TRUE(waitForMargin(screen->figures(), c.margin)) << kpi(screen->figures(), "Margin")->value.toStdString();
        // The expected note is formatted with the same money settings the page reads, so the test
        // doesn't fix how an amount is written.
        const Money money = container.ref().read(moneyProvider);
        EXPECT_EQ(kpi(screen->figures(), "Profit")->note,
                  c.budgetedProfit ? std::optional(QStringLiteral("Budgeted ") + money.format(*c.budgetedProfit)) : std::nullopt);
        EXPECT_EQ(kpi(screen->figures(), "Margin")->note, c.marginNote);
        EXPECT_EQ(kpi(screen->figures(), "Costs")->tone, c.costTone);
        const std::vector<const ProjectBudgetRow *> rows = budgetRows(screen);
        ASSERT_EQ(rows.size(), 2U);
        // The variance is the budget less the actual cost: 80000 - 80000 = 0 in the first case and
        // 80000 - 80001 = -1 in the second.
        EXPECT_EQ(rows[1]->line().variance(), c.costVariance);
        EXPECT_EQ(rows[1]->line().varianceColor(), std::optional(c.costVarianceColor));
        EXPECT_EQ(rows[1]->varianceLabel()->palette().color(QPalette::WindowText), c.costVarianceColor);
        EXPECT_EQ(rows[0]->bar()->fill().color, c.revenueBar);
        navigator.popUntilFirst();
    }
}

TEST_F(ProjectPagesTest, InvoicingPresetsTheOnlyCustomerAndAddingACostOpensABill)
{
    serveProjects({project("p1", "PRJ-001"), project("p2", "PRJ-002")});
    serveLinks(R"({"p1":["c1"],"p2":["c1","c2"]})");
    open();
    struct Case {
        const char *id;
        const char *customerLabel;
        const char *customers;
        std::optional<QString> invoiced;
    };
    // A project with one customer presets that customer on the invoice. With two there is no
    // single right choice, so the contact stays unset and the label turns plural.
    for (const Case &each : {Case{"p1", "Customer", "Gulf Print Co", QStringLiteral("c1")},
                             Case{"p2", "Customers", "Gulf Print Co, Dune Retail", std::nullopt}}) {
        SCOPED_TRACE(each.id);
        ProjectDetailScreen *screen = openProject(each.id);
        // The names need both the links and the contacts, so their text is the sign that the page
        // can build the invoice document.
        ASSERT_TRUE(oz::test::waitUntil([&] { return detailTexts(screen).contains(each.customers); }, 5000))
            << detailTexts(screen).join("|").toStdString();
        EXPECT_TRUE(detailTexts(screen).contains(each.customerLabel));
        const AcNewDocument invoice = screen->invoiceDocument();
        EXPECT_EQ(invoice.kind, DocumentKind::invoice);
        EXPECT_EQ(invoice.contactId, each.invoiced);
        EXPECT_EQ(invoice.projectId, std::optional<QString>(each.id));
        click(screen->header()->findChild<RoleButton *>(QStringLiteral("projectEdit")));
        ProjectDialog *dialog = waitForDialog<ProjectDialog>();
        ASSERT_TRUE(dialog);
        // The last character of the id completes the code: "p1" gives "Edit PRJ-001".
        EXPECT_EQ(dialog->dialog()->title(), QStringLiteral("Edit PRJ-00") + QString(each.id).back());
        closeAcDialog(dialog->dialog());
        // The dialog has to be gone before the next round, or the wait for a dialog there could
        // pick up this one.
        ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
        const AcNewDocument cost = screen->costDocument();
        EXPECT_EQ(cost.kind, DocumentKind::bill);
        // A cost becomes a bill with no contact, even for p1, whose only customer was preset on
        // the invoice.
        EXPECT_EQ(cost.contactId, std::nullopt);
        EXPECT_EQ(cost.projectId, std::optional<QString>(each.id));
        navigator.popUntilFirst();
    }
}

TEST_F(ProjectPagesTest, TheListsTotalsFollowTheShownTabAndCostAtTheBudgetIsNotOver)
{
    const Project atBudget = project("p1", "PRJ-001", ProjectStatus::active, 0, 5000);
    const Project over = project("p2", "PRJ-002", ProjectStatus::completed, 0, 5000);
    const Project bare = project("p3", "PRJ-003", ProjectStatus::active);
    serveProjects({atBudget, over, bare});
    // The first project costs 3000 + 2000 = 5000, exactly its budget, and the second 5001, one
    // over. The third gets no figures at all, to show how the list treats a project that is absent
    // from the reply.
    serveFigures({{atBudget, 40000, 3000, 2000}, {over, 0, 5001, 0}});
    open();
    auto *screen = new ProjectsScreen(container.ref());
    show(screen);
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->table()->rows().size() == 2; }, 5000));
    ASSERT_TRUE(waitForFigures(screen));
    EXPECT_EQ(screen->filter(), std::optional(ProjectStatus::active)) << "the page opens on the active projects";

    struct Case {
        std::optional<ProjectStatus> tab;
        std::size_t rows;
        const char *revenueNote;
        std::optional<QString> profitNote;
        const char *over;
        AcTone overTone;
    };
    // Active: (40000 - 5000) / 40000 = 87.5%, and the project without figures adds nothing. All:
    // (40000 - 5000 - 5001) / 40000 = 74.9975%, shown as 75.0%, with one project over. Completed:
    // revenue is 0, so there is no margin and the note is left out.
    for (const Case &each : {Case{ProjectStatus::active, 2, "2 projects", "Margin 87.5%", "0", AcTone::positive},
                             Case{std::nullopt, 3, "3 projects", "Margin 75.0%", "1", AcTone::negative},
                             Case{ProjectStatus::completed, 1, "1 projects", std::nullopt, "1", AcTone::negative}}) {
        // The row counts 2, 3 and 1 differ between the cases, so the count is enough to tell which
        // one failed.
        SCOPED_TRACE(each.rows);
        screen->setFilter(each.tab);
        EXPECT_EQ(screen->table()->rows().size(), each.rows);
        EXPECT_EQ(kpi(screen->figures(), "Revenue")->note, std::optional<QString>(each.revenueNote));
        EXPECT_EQ(kpi(screen->figures(), "Profit")->note, each.profitNote);
        EXPECT_EQ(kpi(screen->figures(), "Over cost budget")->value, each.over);
        EXPECT_EQ(kpi(screen->figures(), "Over cost budget")->tone, each.overTone);
    }

    // The loop ends on the completed tab, so the active one is chosen again. It shows p1 in row 0
    // and p3, the project without figures, in row 1.
    screen->setFilter(ProjectStatus::active);
    const AcTable<Project> *table = screen->table();
    ASSERT_EQ(table->shownRow(1)->id, "p3");
    EXPECT_EQ(QStringList({cellText(table, 1, 2), cellText(table, 1, 3), cellText(table, 1, 5), cellText(table, 1, 6), cellText(table, 1, 7)}),
              QStringList({"–", "0.00", "0.00", "–", "No budget"}))
        << "a project without figures shows zeros and dashes";
    EXPECT_EQ(table->shownCells(0).at(7).kind, AcCellKind::bar);
    // 5000 spent of 5000 fills the bar completely, yet it is amber, since cost at its budget
    // doesn't count as over.
    EXPECT_DOUBLE_EQ(table->shownCells(0).at(7).bar.share, 1.0);
    EXPECT_EQ(table->shownCells(0).at(7).bar.color, AcColors::amber()) << "cost at its budget is above 0.85 of it";
    EXPECT_EQ(cellText(table, 0, 8), "") << "the status is a badge";
    EXPECT_EQ(table->shownCells(0).at(8).pill.label, "Active");

    // The click goes to the viewport, which is the widget that receives mouse events in a Qt
    // scroll area and the one the row's rectangle is measured in.
    QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(0).center());
    ProjectDetailScreen *opened = nullptr;
    // The assignment inside the condition keeps the page once the cast succeeds. Until then the
    // cast gives null for any other page, and the polling goes on.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (opened = qobject_cast<ProjectDetailScreen *>(section->currentPage())) != nullptr; }, 5000));
    EXPECT_EQ(opened->projectId(), "p1");
}

TEST_F(ProjectPagesTest, ABudgetedRevenueTurnsTheNoteIntoAShareOfIt)
{
    serveProjects({project("p1", "PRJ-001", ProjectStatus::active, 40000, 0)});
    // The budget of 40000 is given only in the project list, while the project inside these
    // figures has none. The note of 10000 / 40000 = 25% therefore shows that the budget is taken
    // from the list.
    serveFigures({{project("p1", "PRJ-001"), 10000, 0, 0}});
    open();
    auto *screen = new ProjectsScreen(container.ref());
    show(screen);
    ASSERT_TRUE(oz::test::waitUntil([screen] { return kpi(screen->figures(), "Revenue")->note == std::optional<QString>("25% of budgeted revenue"); }, 5000))
        << kpi(screen->figures(), "Revenue")->note.value_or("none").toStdString();
    click(screen->findChild<RoleButton *>(QStringLiteral("projectsNew")));
    ProjectDialog *dialog = waitForDialog<ProjectDialog>();
    ASSERT_TRUE(dialog);
    // One project is loaded, so the dialog opened from the list proposes number 2.
    EXPECT_EQ(dialog->codeField()->text(), "PRJ-002");
}

TEST_F(ProjectPagesTest, Pictures)
{
    Project shopfront = project("p1", "PRJ-001", ProjectStatus::active, 500000, 300000);
    shopfront.name = QStringLiteral("Mall fascia and window vinyl");
    shopfront.startDate = QDateTime(QDate(2025, 3, 4), QTime());
    shopfront.reference = QStringLiteral("JOB-4471");
    shopfront.description = QStringLiteral("Fascia sign, window graphics and installation at the north entrance.");
    const Project over = project("p2", "PRJ-002", ProjectStatus::onHold, 100000, 40000);
    const Project done = project("p3", "PRJ-003", ProjectStatus::completed);
    serveProjects({shopfront, over, done});
    serveLinks(R"({"p1":["c1","c2"],"p2":["c2"]})");
    // The first project has spent 275000 of 300000, just within its budget, and the second 47000
    // of 40000. The third has no figures, so the list's picture shows all three states together.
    serveFigures({{shopfront, 420000, 180000, 95000}, {over, 30000, 38000, 9000}});
    // The reply is the same whichever project asks, which is enough here because p1 is the only
    // project opened. Both amounts are positive, the expense included.
    books.answer(QStringLiteral("reports.projectCostBreakdown"),
                 R"([{"account":{"id":"a4","code":"4000","name":"Sales","type":"income","subtype":"revenue","isActive":true,)"
                 R"("createdAt":"2025-01-01T00:00:00Z"},"amount":420000},)"
                 R"({"account":{"id":"a5","code":"5000","name":"Materials","type":"expense","subtype":"costOfSales","isActive":true,)"
                 R"("createdAt":"2025-01-01T00:00:00Z"},"amount":180000}])");
    // Dates are whole numbers in year, month, day order, so 20250310 is 10 March 2025. Unlike in
    // the cost breakdown, the cost is negative here.
    books.answer(QStringLiteral("reports.projectLedger"),
                 R"([{"date":20250310,"number":"INV-0012","memo":"Fascia deposit","description":null,)"
                 R"("account":{"id":"a4","code":"4000","name":"Sales","type":"income","subtype":"revenue","isActive":true,)"
                 R"("createdAt":"2025-01-01T00:00:00Z"},"amount":420000},)"
                 R"({"date":20250312,"number":"BILL-0031","memo":"Vinyl rolls","description":null,)"
                 R"("account":{"id":"a5","code":"5000","name":"Materials","type":"expense","subtype":"costOfSales","isActive":true,)"
                 R"("createdAt":"2025-01-01T00:00:00Z"},"amount":-180000}])");
    inEveryProjectLook([this](int width, const QString &look) {
        auto *list = new ProjectsScreen(container.ref());
        show(list, width);
        // The list opens on the active projects, so the filter is cleared to bring the other two
        // statuses into the picture.
        list->setFilter(std::nullopt);
        ASSERT_TRUE(waitForFigures(list));
        // Customer names arrive apart from the figures, so the picture waits for both.
        ASSERT_TRUE(oz::test::waitUntil([list] { return cellText(list->table(), 0, 2) == "Gulf Print Co, Dune Retail"; }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/projects_list_" + look).isEmpty());
        ProjectDetailScreen *page = openProject("p1", width);
        // The postings and the account lines come from separate requests. The table can also be
        // null before its postings arrive, hence the check ahead of its rows.
        ASSERT_TRUE(oz::test::waitUntil([page] { return page->postingsTable() && page->postingsTable()->rows().size() == 2; }, 5000));
        ASSERT_TRUE(oz::test::waitUntil([page] { return !page->panels()->findChildren<QWidget *>(QStringLiteral("projectAccountLine")).isEmpty(); }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/project_page_" + look).isEmpty());
        // Takes the project page and the list off the stack, so the next look builds both anew.
        navigator.popUntilFirst();
    });
}

} // namespace
} // namespace oz::accounting
