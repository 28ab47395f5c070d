/*
 * Checks the overview dashboards at two levels. The first tests fill a MinimalOverview, a
 * ProductionOverview or a printer list by hand and read back figures, rows, captions and geometry;
 * several change the same struct and render it again, so content left from the earlier render
 * shows up as a wrong value. The snapshot test goes the longer way: a JSON body is queued on the
 * scripted server, OverviewPage loads it, and the view it shows for the role is found by object
 * name, measured and captured.
 */
#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_kpi_tile.h"
#include "components/dashboard/dash_label_chip.h"
#include "components/dashboard/dash_printer_tile.h"
#include "components/dashboard/dash_section_header.h"
#include "components/dashboard/dash_task_row.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time.h"
#include "screens/shell/overview/minimal/minimal_overview_view.h"
#include "screens/shell/overview/minimal/minimal_project_card.h"
#include "screens/shell/overview/overview_page.h"
#include "screens/shell/overview/production/production_overview_view.h"
#include "screens/shell/overview/production/production_printer_board.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/app/screens/shell/overview/role_view_probes.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/json/json.h>
#include <toolkit/state/provider_container.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(MinimalOverviewView, TasksUnreadAndProjects)
{
    MinimalOverview overview;
    overview.myTasks = roleTasks(12);
    // Neither thread task has an unread count set. The tile must show the sum of unreadCount, 0,
    // and not the number of threads, 2.
    overview.unreadThreadTasks = {roleTask(1), roleTask(2)};
    MinimalOverviewView view;
    view.render(overview);
    layOutView(view);
    ASSERT_TRUE(roleTile(view, "My open tasks"));
    EXPECT_EQ(roleTile(view, "My open tasks")->value(), "12");
    EXPECT_EQ(view.findChildren<DashTaskRow *>().size(), 10);
    const auto *more = view.findChild<QLabel *>(QStringLiteral("dashTaskListMore"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->text(), "+ 2 more");
    EXPECT_EQ(roleTile(view, "Unread messages")->value(), "0");
    EXPECT_FALSE(roleTile(view, "Unread messages")->alert()) << "threads whose counts sum to 0";
    EXPECT_EQ(view.findChild<EmptyState *>(QString(), Qt::FindChildrenRecursively) != nullptr, true) << "no projects: the empty card";

    overview.unreadThreadTasks[0].unreadCount = 1;
    overview.unreadThreadTasks[1].unreadCount = 2;
    // Project 0 stands at 0 percent and the other eleven at 100, so the first two cards cover both
    // ends of the fraction, 0.0 and 1.0.
    for (int i = 0; i < 12; ++i)
        overview.myProjects.push_back({.id = QString::number(i), .name = QStringLiteral("Project %1").arg(i), .status = QStringLiteral("in_progress"),
                                       .progressPct = i == 0 ? 0 : 100});
    view.render(overview);
    layOutView(view);
    EXPECT_EQ(roleTile(view, "Unread messages")->value(), "3");
    EXPECT_TRUE(roleTile(view, "Unread messages")->alert());
    const QList<MinimalProjectCard *> cards = view.findChildren<MinimalProjectCard *>();
    ASSERT_EQ(cards.size(), 12);
    EXPECT_EQ(cards[0]->fraction(), 0.0);
    EXPECT_EQ(cards[0]->progressText(), "0% complete");
    EXPECT_EQ(cards[1]->fraction(), 1.0);
    EXPECT_EQ(cards[0]->width(), 210);
    EXPECT_EQ(cards[1]->x() - cards[0]->x(), 210 + 14) << "14 points apart";
    // Twelve cards of 210 with eleven gaps of 14 need 2674 points, more than the 1200 the view was
    // given, so the last card can't share the first one's line.
    EXPECT_GT(cards[11]->y(), cards[0]->y()) << "they wrap onto further lines";
    // QRect::bottom() is top + height - 1, hence the + 1 to get the height the last card reaches.
    EXPECT_EQ(cards[11]->parentWidget()->height(), cards[11]->geometry().bottom() + 1) << "the flow is as tall as its lines";
}

// Leaving out `task` leaves currentTaskId empty, which is what separates an idle active printer
// from a busy one in the availability figure. The nickname is made from the id.
PrinterSummary rolePrinter(const char *id, const char *status, std::optional<qint64> task = std::nullopt)
{
    return {.id = id, .name = QStringLiteral("Roland VG3-640"), .nickname = QStringLiteral("Printer %1").arg(id), .status = status, .currentTaskId = task};
}

TEST(ProductionOverviewView, FiguresBoardAndCounts)
{
    ProductionOverview overview;
    // Of the two active printers, b holds task 7 and i holds none; m is in maintenance. Only i
    // counts as available, so the tile reads 1.
    overview.printers.fleet = {rolePrinter("b", "active", 7), rolePrinter("i", "active"), rolePrinter("m", "maintenance")};
    // The printing status appears twice, with 3 and 5 tasks: the figure must be 3, neither the sum
    // 8 nor the last group's 5.
    overview.productionQueue.statusGroups = {{.status = QStringLiteral("waitingPrinting"), .tasks = roleTasks(2)},
                                             {.status = QStringLiteral("printing"), .tasks = roleTasks(3)},
                                             {.status = QStringLiteral("printing"), .tasks = roleTasks(5)}};
    ProductionOverviewView view;
    view.render(overview);
    layOutView(view);
    EXPECT_EQ(roleTile(view, "Printers available")->value(), "1");
    EXPECT_EQ(roleTile(view, "Currently printing")->value(), "3") << "only the first printing group counts";
    EXPECT_EQ(roleTile(view, "Waiting to start")->value(), "2");
    EXPECT_FALSE(roleTile(view, "Printers available")->alert());
    const auto *board = view.findChild<ProductionPrinterBoard *>();
    ASSERT_TRUE(board);
    QStringList order;
    for (const DashPrinterTile *tile : board->tiles())
        order << tile->printer().id;
    EXPECT_EQ(order, (QStringList{"b", "i", "m"})) << "the server's order";
    bool pill = false;
    for (const DashSectionHeader *header : view.findChildren<DashSectionHeader *>())
        pill |= header->title() == "Printer Board" && header->count() == 3;
    EXPECT_TRUE(pill);

    // Erasing from the second group to the end leaves just waitingPrinting. The figure has to drop
    // to 0 rather than keep the 3 of the earlier render.
    overview.productionQueue.statusGroups.erase(overview.productionQueue.statusGroups.begin() + 1,
                                                overview.productionQueue.statusGroups.end());
    view.render(overview);
    EXPECT_EQ(roleTile(view, "Currently printing")->value(), "0") << "no printing group";
}

// The ratio is 1.3, width over height. At 1000 wide, three gaps of 14 leave 958, a quarter of
// which is 239 after integer division; 239 / 1.3 = 183.8 rounds to 184. The fourth tile then
// starts at x = 759, the fifth at y = 198, and two rows with one gap make 382.
TEST(ProductionPrinterBoard, FourToARowAtARatioOf13)
{
    std::vector<PrinterSummary> fleet;
    for (const char *id : {"1", "2", "3", "4", "5"})
        fleet.push_back(rolePrinter(id, "active"));
    ProductionPrinterBoard board(fleet);
    // No events are processed after show, so the tiles must have their geometry by the time it
    // returns.
    board.resize(1000, board.heightForWidth(1000));
    board.show();
    const auto &tiles = board.tiles();
    const int width = (1000 - 3 * 14) / 4;
    const int height = int(std::lround(width / 1.3));
    EXPECT_EQ(tiles[0]->geometry(), QRect(0, 0, width, height));
    EXPECT_EQ(tiles[3]->geometry().topLeft(), QPoint(3 * (width + 14), 0)) << "four in the first row";
    EXPECT_EQ(tiles[4]->geometry().topLeft(), QPoint(0, height + 14)) << "the fifth starts a second";
    EXPECT_EQ(board.heightForWidth(1000), 2 * height + 14);
}

TEST(ProductionOverviewView, LogisticsAndAttentionLists)
{
    ProductionOverview overview;
    // Six delivery tasks in two groups meet a limit of five rows that runs across the groups: the
    // first takes four and leaves one place for the second.
    overview.logistics.delivery = {{.status = QStringLiteral("delivery"), .tasks = roleTasks(4, "delivery")},
                                   {.status = QStringLiteral("waitingDelivery"), .tasks = roleTasks(2, "waitingDelivery")}};
    ProductionOverviewView view;
    view.render(overview);
    layOutView(view);
    auto *logistics = view.findChild<QWidget *>(QStringLiteral("productionLogistics"));
    ASSERT_TRUE(logistics);
    EXPECT_EQ(logistics->findChildren<DashTaskRow *>().size(), 5) << "4 of the first group and 1 of the second";
    EXPECT_EQ(roleCaption(*logistics, "DELIVERY")->y(), 10) << "the first caption under the card's margin";
    auto *attention = view.findChild<QWidget *>(QStringLiteral("productionAttention"));
    ASSERT_TRUE(attention);
    const auto *onSchedule = attention->findChild<EmptyState *>();
    ASSERT_TRUE(onSchedule);
    EXPECT_EQ(onSchedule->title(), "On schedule");

    overview.logistics.delivery.clear();
    overview.logistics.installation = {{.status = QStringLiteral("installing"), .tasks = roleTasks(1, "installing")}};
    overview.attention.blockedOrPausedTasks = roleTasks(2, "blocked");
    // roleTask sets no runs, so task 9 has none while task 8 has exactly one, the number where a
    // singular could be expected.
    TaskSummary oneRun = roleTask(8);
    oneRun.runs = 1;
    overview.runsInProgress = {oneRun, roleTask(9)};
    view.render(overview);
    layOutView(view);
    // Both cards are looked up again after the render instead of reusing the earlier pointers, so
    // the checks don't depend on render keeping the old widgets.
    logistics = view.findChild<QWidget *>(QStringLiteral("productionLogistics"));
    const DashLabelChip *installation = roleCaption(*logistics, "INSTALLATION");
    ASSERT_TRUE(installation);
    EXPECT_EQ(installation->y(), 10 + 8) << "installation alone keeps its 8 points";
    EXPECT_EQ(installation->colour(), QColor(ProductionOverviewView::kInstallationTeal));
    attention = view.findChild<QWidget *>(QStringLiteral("productionAttention"));
    const DashLabelChip *blocked = roleCaption(*attention, "BLOCKED OR PAUSED");
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->colour(), QColor(colours::kInkMuted)) << "slate here";
    // The list follows the rows through the card: the two blocked tasks, which show no trailing
    // text, then the two runs.
    QStringList trailing;
    for (const DashTaskRow *row : attention->findChildren<DashTaskRow *>())
        trailing << row->trailing();
    EXPECT_EQ(trailing, (QStringList{"", "", "1 runs", ""})) << "1 run reads 1 runs; no run number, no text";
}

// A task line as the server sends it, with `extra` keys added.
tk::Json roleTaskJson(int id, const char *status, const tk::Json &extra = tk::Json::object())
{
    tk::Json json{{"id", id}, {"name", "Harbour cafe window vinyl " + std::to_string(id)}, {"projectName", "Spring campaign"},
                  {"projectId", "p1"}, {"status", status}};
    // Extra keys go in last, so one that names a base field such as status replaces its value.
    for (const auto &[key, value] : extra.items())
        json[key] = value;
    return json;
}

// An answer of each role with something in every block, as the server sends them.
QByteArray productionBody()
{
    tk::Json fleet = tk::Json::array();
    const char *statuses[] = {"active", "active", "maintenance", "offline", "error"};
    // Six printers share five statuses: the index wraps, so p5 is active like p0 and p1, but only
    // p0 has a current task. Utilization climbs in steps of 15 from 0 to 75.
    for (int i = 0; i < 6; ++i) {
        tk::Json printer{{"id", "p" + std::to_string(i)}, {"name", "Roland TrueVIS VG3-640"}, {"nickname", "Printer " + std::to_string(i + 1)},
                         {"status", statuses[i % 5]}, {"utilizationPct", 15 * i}};
        if (i == 0) {
            printer["currentTaskId"] = 5;
            printer["currentTaskName"] = "Fleet wrap panels";
        }
        fleet.push_back(printer);
    }
    // Task ids 1 to 11 are each used once, and roleTaskJson puts the id in the name, so a line in
    // a snapshot can be traced back to its block here. A list of groups takes one more level of
    // braces than a single group, even where it holds just one.
    tk::Json body{{"role", "production"},
                  {"generatedAt", "2026-06-10T15:42:00.000Z"},
                  {"production",
                   {{"printers", {{"fleet", fleet}, {"todaysSchedule", {roleTaskJson(1, "waitingPrinting", {{"printerName", "Big Bertha"}}), roleTaskJson(2, "printing")}}}},
                    {"productionQueue",
                     {{"statusGroups", {{{"status", "waitingPrinting"}, {"tasks", {roleTaskJson(3, "waitingPrinting"), roleTaskJson(4, "waitingPrinting")}}},
                                        {{"status", "printing"}, {"tasks", {roleTaskJson(5, "printing", {{"printerName", "Big Bertha"}})}}}}}}},
                    {"logistics",
                     {{"delivery", {{{"status", "delivery"}, {"tasks", {roleTaskJson(6, "delivery", {{"dueDate", "2026-06-11T12:00:00.000Z"}})}}}}},
                      {"installation", {{{"status", "installing"}, {"tasks", {roleTaskJson(7, "installing")}}}}}}},
                    {"attention", {{"overrunningTasks", {roleTaskJson(8, "printing")}}, {"blockedOrPausedTasks", {roleTaskJson(9, "blocked")}}}},
                    {"runsInProgress", {roleTaskJson(10, "printing", {{"runs", 3}})}},
                    {"completedToday", {roleTaskJson(11, "completed")}}}}};
    return QByteArray::fromStdString(body.dump());
}

// The role is reception but its data sits under the minimal key, and the snapshot test expects
// minimalOverviewView for it. Twelve tasks exceed the ten rows that view lists, and nine projects
// step by 12 percent from 0 to 96.
QByteArray minimalBody()
{
    tk::Json tasks = tk::Json::array();
    // Task 3 alone has unread messages, two of them, and it is the one repeated in
    // unreadThreadTasks below.
    for (int i = 0; i < 12; ++i)
        tasks.push_back({{"id", i}, {"name", "Proof check " + std::to_string(i)}, {"projectName", "Spring campaign"}, {"projectId", "p1"},
                         {"status", i % 2 ? "designing" : "waitingApproval"}, {"unreadCount", i == 3 ? 2 : 0}});
    tk::Json projects = tk::Json::array();
    for (int i = 0; i < 9; ++i)
        projects.push_back({{"id", "p" + std::to_string(i)}, {"name", "Spring campaign " + std::to_string(i + 1)}, {"status", "in_progress"},
                            {"progressPct", 12 * i}});
    tk::Json body{{"role", "reception"},
                  {"generatedAt", "2026-06-10T15:42:00.000Z"},
                  {"minimal", {{"myTasks", tasks}, {"unreadThreadTasks", {tasks[3]}}, {"myProjects", projects}}}};
    return QByteArray::fromStdString(body.dump());
}

// Figures agree across blocks: the overdue status counts 8 invoices and the overdue list holds 8,
// and the three payment methods, 18200 + 4640.5 + 1000, add up to the month's 23840.5. Change both
// sides together, or the snapshots show totals that don't match their parts.
QByteArray accountsBody()
{
    tk::Json overdue = tk::Json::array();
    for (int i = 0; i < 8; ++i)
        overdue.push_back({{"id", "o" + std::to_string(i)}, {"invoiceNumber", "INV-10" + std::to_string(i)}, {"clientName", "Harbour cafe"},
                           {"amountDue", 240.5 * (i + 1)}, {"daysOverdue", 3 * i + 1}});
    tk::Json recent = tk::Json::array();
    for (int i = 0; i < 4; ++i)
        recent.push_back({{"id", "r" + std::to_string(i)}, {"invoiceNumber", "INV-20" + std::to_string(i)}, {"clientName", "Dune surf school"},
                          {"totalAmount", 1200 + 35 * i}, {"issueDate", "2026-06-09T10:00:00.000Z"}});
    tk::Json body{
        {"role", "accounts"},
        {"generatedAt", "2026-06-10T15:42:00.000Z"},
        {"accounts",
         {{"invoices",
           {{"statusCounts",
             {{{"status", "paid"}, {"count", 42}, {"totalAmount", 51230.75}},
              {{"status", "sent"}, {"count", 17}, {"totalAmount", 18400}},
              {{"status", "partially_paid"}, {"count", 5}, {"totalAmount", 3200.4}},
              {{"status", "overdue"}, {"count", 8}, {"totalAmount", 8659}},
              {{"status", "draft"}, {"count", 3}, {"totalAmount", 950}},
              {{"status", "cancelled"}, {"count", 1}, {"totalAmount", 0}}}},
            {"overdue", overdue},
            {"recentlyIssued", recent}}},
          {"payments",
           {{"thisMonthTotal", 23840.5},
            {"byMethod", {{{"method", "bank_transfer"}, {"total", 18200}}, {{"method", "card"}, {"total", 4640.5}}, {{"method", "cash"}, {"total", 1000}}}}}},
          {"quotations",
           {{"pendingResponse",
             {{{"id", "q1"}, {"number", "Q-301"}, {"clientName", "Harbour cafe"}, {"daysSinceSent", 3}},
              {{"id", "q2"}, {"number", "Q-298"}, {"clientName", "Northside gym and a rather long client name"}, {"daysSinceSent", 12}}}},
            {"recentlyAccepted", {{{"id", "q3"}, {"number", "Q-290"}, {"clientName", "Dune surf school"}, {"total", 4200}}}}}},
          {"projectFinancials", tk::Json::array()}}}};
    return QByteArray::fromStdString(body.dump());
}

// Task 6 is in revisionTasks and again in unreadThreadTasks with the same two unread messages. The
// ten deadlines all fall on 11 June, the day after generatedAt.
QByteArray designBody()
{
    // Makes `count` task lines with consecutive ids starting at `from`, so tasks(8, 5, ...) gives
    // 8 to 12. They all get the same status and extra keys.
    const auto tasks = [](int from, int count, const char *status, const tk::Json &extra = tk::Json::object()) {
        tk::Json list = tk::Json::array();
        for (int i = from; i < from + count; ++i)
            list.push_back(roleTaskJson(i, status, extra));
        return list;
    };
    tk::Json body{{"role", "design"},
                  {"generatedAt", "2026-06-10T15:42:00.000Z"},
                  {"design",
                   {{"myQueue",
                     {{"statusGroups",
                       {{{"status", "designing"}, {"tasks", tasks(1, 3, "designing", {{"dueDate", "2026-06-12T12:00:00.000Z"}})}},
                        {{"status", "waitingApproval"}, {"tasks", tasks(4, 2, "waitingApproval")}}}},
                      {"revisionTasks", tasks(6, 2, "revision", {{"unreadCount", 2}})}}},
                    {"handoff", {{"readyForPrintCount", 4}, {"missingSpecTasks", tasks(8, 5, "clientApproved")}, {"multiSpecTasks", tasks(13, 1, "clientApproved")}}},
                    {"attention", {{"stalledApprovalTasks", tasks(14, 2, "waitingApproval")}, {"blockedOrPausedTasks", tasks(16, 1, "blocked")}}},
                    {"messages", {{"unreadThreadTasks", tasks(6, 1, "revision", {{"unreadCount", 2}})}}},
                    {"upcomingDeadlines", tasks(20, 10, "designing", {{"dueDate", "2026-06-11T12:00:00.000Z"}})},
                    {"weeklyThroughput", 12}}}};
    return QByteArray::fromStdString(body.dump());
}

// The parameter is true for the dark look. Members are built in declaration order and destroyed in
// reverse, so the look is in place before the transport and outlasts it.
class RoleOverviewSnapshots : public testing::TestWithParam<bool>
{
protected:
    PlatformLookScope look{GetParam()};
    // Noon local time on the date the bodies give as generatedAt; their due dates of 11 and 12
    // June lie one and two days ahead.
    tk::FakeClock clock{DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 12}).toQDateTime()};
    TransportFixture fixture;
    tk::ProviderContainer container;
};

// Six answers at two sizes give two images each, 24 for one look and 48 for both. An ASSERT that
// fails here returns from the whole test, so the roles after it aren't run; SCOPED_TRACE names the
// one that stopped it.
TEST_P(RoleOverviewSnapshots, EachRoleOverviewAtTwoSizes)
{
    const char *look = GetParam() ? "dark" : "light";
    struct Role {
        const char *name;
        QByteArray body;
        const char *viewName;
    };
    // The smallest answers show every block's empty state.
    const QByteArray emptyAccounts = R"({"role":"accounts","generatedAt":"2026-06-10T15:42:00.000Z","accounts":{"invoices":{},"payments":{},"quotations":{}}})";
    const QByteArray emptyDesign =
        R"({"role":"design","generatedAt":"2026-06-10T15:42:00.000Z","design":{"myQueue":{},"handoff":{},"attention":{},"messages":{}}})";
    for (const Role &role : {Role{"accounts", accountsBody(), "accountsOverviewView"}, Role{"accounts-empty", emptyAccounts, "accountsOverviewView"},
                             Role{"design", designBody(), "designOverviewView"}, Role{"design-empty", emptyDesign, "designOverviewView"},
                             Role{"production", productionBody(), "productionOverviewView"}, Role{"minimal", minimalBody(), "minimalOverviewView"}}) {
        SCOPED_TRACE(role.name);
        // Each role gets its own container, so state held for the previous one doesn't reach this
        // page.
        tk::ProviderContainer session;
        // Queued before the page exists, so the answer is ready whenever the page asks. One reply
        // covers both sizes because the page is kept and only resized.
        fixture.server.enqueue(ScriptedReply::json(200, role.body));
        OverviewPage page(session.ref(), ScreenTheme::current());
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            page.resize(size);
            page.show();
            ASSERT_TRUE(oz::test::waitUntil([&page] { return page.shown() == OverviewPage::Shown::content; }, 5000));
            QApplication::processEvents();
            auto *view = page.findChild<QWidget *>(QLatin1String(role.viewName));
            ASSERT_TRUE(view) << "the page shows the role's own view";
            // The scroll area's content takes its height for its width over a few layout passes.
            (void)oz::test::waitUntil([view] { return view->height() >= view->heightForWidth(view->width()); }, 2000);
            EXPECT_GE(view->height(), view->heightForWidth(view->width())) << "the page gives the view the whole height it needs";
            // This image is the page at the window's size, named with width and height; the next
            // is the view at its own height, named by width alone, as in
            // overview/design-1280x720-dark and overview/design-1280-whole-dark.
            EXPECT_FALSE(snapshot(&page, QStringLiteral("overview/%1-%2x%3-%4").arg(role.name).arg(size.width()).arg(size.height()).arg(look)).isEmpty());
            EXPECT_FALSE(snapshot(view, QStringLiteral("overview/%1-%2-whole-%3").arg(role.name).arg(size.width()).arg(look)).isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, RoleOverviewSnapshots, testing::Bool());

} // namespace
} // namespace oz::test
