/*
 * Checks the admin dashboard on three levels: functions that turn overview data into row looks,
 * single panels filled by hand, and a whole OverviewPage fed with scripted JSON replies. Tests
 * that depend on ages or due moments put a FakeClock at adminNoon before they build their data, so
 * that "now" stands still. The page tests and the snapshots share adminBody as their reply and
 * wait until the page shows its content before they look for the view. Panels are laid out at a
 * fixed width before row positions or pixels are read.
 */
#include "screens/shell/overview/admin/admin_overview_view.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_format.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_label_chip.h"
#include "components/dashboard/dash_theme.h"
#include "components/progress_ring.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time.h"
#include "screens/shell/overview/admin/admin_activity_feed.h"
#include "screens/shell/overview/admin/admin_attention_line.h"
#include "screens/shell/overview/admin/admin_low_stock.h"
#include "screens/shell/overview/admin/admin_panel.h"
#include "screens/shell/overview/admin/admin_pipeline_panel.h"
#include "screens/shell/overview/admin/admin_printer_fleet.h"
#include "screens/shell/overview/admin/admin_projects_at_risk.h"
#include "screens/shell/overview/admin/admin_row_paint.h"
#include "screens/shell/overview/admin/admin_summary_bar.h"
#include "screens/shell/overview/admin/admin_team_workload.h"
#include "screens/shell/overview/admin/admin_top_clients.h"
#include "screens/shell/overview/overview_loading.h"
#include "screens/shell/overview/overview_page.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/json/json.h>
#include <toolkit/state/provider_container.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// Noon on a Wednesday, local time: every age and due day of these tests counts from here.
QDateTime adminNoon() { return DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 12}).toQDateTime(); }

// A task id brings a task name with it and no id leaves both unset, so the `task` argument alone
// decides whether a printer counts as busy. The nickname ends in the id, which keeps printers in
// one fleet apart.
PrinterSummary adminPrinter(QString id, QString status, std::optional<qint64> task = std::nullopt, qint64 utilization = 40)
{
    PrinterSummary printer{.id = id, .name = QStringLiteral("Roland VG3-640"), .nickname = QStringLiteral("Printer ") + id, .status = std::move(status)};
    printer.currentTaskId = task;
    if (task)
        printer.currentTaskName = QStringLiteral("Harbour cafe window vinyl");
    printer.utilizationPct = utilization;
    return printer;
}

// Three of ten tasks are done, which matches the 30 percent. Without a `due` argument the project
// is undated and can never be overdue.
ProjectRiskSummary adminRisk(int i, std::optional<DateTime> due = std::nullopt)
{
    return {.id = QString::number(i), .name = QStringLiteral("Project %1").arg(i), .dueDate = due, .clientName = QStringLiteral("Acme"),
            .totalTasks = 10, .completedTasks = 3, .progressPct = 30};
}

// A shown panel of `width`, laid out at its own height.
void layOutPanel(AdminPanel &panel, int width)
{
    // The height is asked for the very width that is set, so the panel is as tall as its rows need
    // and rowRect describes rows that are really there.
    panel.resize(width, panel.heightForWidth(width));
}

TEST(AdminOverviewView, TheNarrowLayoutStacksThePanelsInOneColumn)
{
    // At 1000 points the 16 point gap leaves 984, and three fifths of that is 590 after integer
    // division. The fleet therefore covers 0 to 589 and the activity 606 to 999. QRect::right() is
    // the last point inside the box, hence the + 1 before the gap is added.
    AdminOverviewView view;
    view.resize(1000, view.heightForWidth(1000));
    view.show();
    EXPECT_EQ(view.columns(), 2);
    const QRect fleet = view.panel(AdminOverviewView::Panel::printerFleet)->geometry();
    const QRect activity = view.panel(AdminOverviewView::Panel::recentActivity)->geometry();
    EXPECT_EQ(fleet.x(), 0);
    EXPECT_EQ(fleet.width(), (1000 - 16) * 3 / 5) << "three fifths";
    EXPECT_EQ(activity.x(), fleet.right() + 1 + 16);
    EXPECT_EQ(activity.right(), 999) << "two fifths, to the edge";
    EXPECT_EQ(activity.y(), fleet.y()) << "both columns start at the top";

    // The width stays at 1000, so the change to one column comes from the flag alone and must be
    // laid out without a resize.
    view.setNarrow(true);
    EXPECT_EQ(view.columns(), 1);
    using Panel = AdminOverviewView::Panel;
    // Starts at -1 so that a first panel at y 0 passes the greater-than check. Each later panel
    // must begin below the last point of the one before it.
    int bottom = -1;
    // The list is the required reading order in one column: the panels of the left and right
    // columns are mixed here, with recent activity third.
    for (Panel panel : {Panel::printerFleet, Panel::projectsAtRisk, Panel::recentActivity, Panel::lowStock, Panel::teamWorkload, Panel::topClients}) {
        const QRect box = view.panel(panel)->geometry();
        EXPECT_EQ(box.x(), 0);
        EXPECT_EQ(box.width(), 1000);
        EXPECT_GT(box.y(), bottom) << "in order, one under the other";
        bottom = box.bottom();
    }
    EXPECT_TRUE(view.summaryBar()->isCompact());
}

TEST(AdminSummaryBar, AllZeroIsGreyAndTheOfflineCaptionNeedsOne)
{
    const std::vector<AdminStat> stats = adminStats(AdminOverview{});
    ASSERT_EQ(stats.size(), 5u);
    EXPECT_EQ(stats[0].label, "Active tasks");
    EXPECT_EQ(stats[0].colour, DashTheme::kAdminAccent);
    // These are the overdue, attention and low stock figures, which turn grey at zero. The printer
    // figure at index 3 is checked on its own, since it also has a suffix and a caption.
    for (std::size_t i : {1u, 2u, 4u}) {
        SCOPED_TRACE(stats[i].label.toStdString());
        EXPECT_EQ(stats[i].value, "0");
        EXPECT_EQ(stats[i].colour, colours::kInkFaint) << "a grey icon";
        EXPECT_EQ(stats[i].valueInk, colours::kInkFaint) << "a grey 0";
    }
    EXPECT_EQ(stats[3].value, "0");
    EXPECT_EQ(stats[3].suffix, "/ 0");
    EXPECT_TRUE(stats[3].caption.isEmpty());

    // Gives every alerting figure something to report. One of the two printers is offline, which
    // brings up the caption that was empty before, and the fleet size becomes the "/ 2".
    AdminOverview busy;
    busy.pipeline.overdueTaskCount = 2;
    busy.pipeline.attentionCounts = {{.status = QStringLiteral("waitingApproval"), .count = 3}};
    busy.printers.fleet = {adminPrinter("a", "active", 7), adminPrinter("b", "offline")};
    busy.printers.offlineOrMaintenanceCount = 1;
    busy.materials.lowStock = {{.id = QStringLiteral("m"), .name = QStringLiteral("Vinyl"), .measureType = QStringLiteral("rolls")}};
    const std::vector<AdminStat> alerting = adminStats(busy);
    EXPECT_EQ(alerting[1].valueInk, colours::kDanger) << "emphasised in its colour";
    EXPECT_EQ(alerting[2].value, "3");
    EXPECT_EQ(alerting[2].valueInk, colours::kWarning);
    EXPECT_EQ(alerting[3].value, "1");
    EXPECT_EQ(alerting[3].suffix, "/ 2");
    EXPECT_EQ(alerting[3].caption, "1 offline");
    // The printer count keeps the normal ink even with a printer offline, unlike its neighbours,
    // which take on their alert colour.
    EXPECT_EQ(alerting[3].valueInk, colours::kInk) << "never emphasised";
    EXPECT_EQ(alerting[4].colour, colours::kWarning);
}

TEST(AdminPipelinePanel, TheAttentionLineShowsOnlyStatusesThatNeedIt)
{
    AdminPipelinePanel panel;
    AdminPipeline pipeline;
    // The panel's total adds up the status counts, 4 + 2 = 6.
    pipeline.statusCounts = {{.status = QStringLiteral("designing"), .count = 4}, {.status = QStringLiteral("printing"), .count = 2}};
    // Both statuses are present with a count of 0, so the line has to be hidden because of the
    // counts and not because the list is empty.
    pipeline.attentionCounts = {{.status = QStringLiteral("blocked"), .count = 0}, {.status = QStringLiteral("waitingApproval"), .count = 0}};
    panel.setPipeline(pipeline);
    EXPECT_EQ(panel.total(), 6);
    EXPECT_FALSE(panel.attention()) << "all attention counts 0";
    const int without = panel.heightForWidth(900);

    // Index 1 is waitingApproval. The blocked entry stays at 0 and must not get a chip of its own
    // next to it.
    pipeline.attentionCounts[1].count = 3;
    panel.setPipeline(pipeline);
    ASSERT_TRUE(panel.attention());
    EXPECT_EQ(panel.attention()->chips(), QStringList{"Waiting Approval · 3"});
    // The attention line takes up height, so heightForWidth has to follow the data. A layout that
    // kept the earlier height would leave no room for the line.
    EXPECT_GT(panel.heightForWidth(900), without);
}

// A printer with a task ranks first whatever its status, so b2 comes before the idle ones although
// it reports an error. Active printers without a task follow, then all the others. The order
// within a rank must be stable: m stays before x because it came first.
TEST(AdminPrinterFleet, RanksBusyIdleOtherKeepingTheServersOrder)
{
    const std::vector<PrinterSummary> fleet{adminPrinter("m", "maintenance"), adminPrinter("i1", "active"), adminPrinter("b1", "active", 1),
                                            adminPrinter("x", "offline"), adminPrinter("i2", "active"), adminPrinter("b2", "error", 2)};
    QStringList order;
    for (const PrinterSummary &printer : adminFleetOrder(fleet))
        order << printer.id;
    EXPECT_EQ(order, (QStringList{"b1", "b2", "i1", "i2", "m", "x"}));

    AdminPrinters printers;
    printers.fleet = {adminPrinter("1", "active", 1), adminPrinter("2", "active", 2), adminPrinter("3", "active", 3), adminPrinter("4", "active"),
                      adminPrinter("5", "active")};
    // Five printers are active and three of them have a task, which leaves 5 - 3 = 2 idle.
    printers.activeCount = 5;
    EXPECT_EQ(adminFleetTrailing(printers), "3 running · 2 idle");
}

TEST(AdminPrinterFleet, EachRowShowsItsStatusOrTaskAndItsUtilisation)
{
    // One expected row look per status. `running` stands for a task name being present, which only
    // the busy printer has.
    struct Row {
        const char *name;
        PrinterSummary printer;
        QRgb colour;
        QString status;
        bool running;
    };
    // The status "active" reads as Available or Busy depending on the task. A status the code
    // doesn't know gets the same grey as offline but its own word, so it isn't mistaken for a
    // printer that is switched off.
    for (const Row &row : {Row{"offline", adminPrinter("o", "offline"), colours::kInkFaint, "Offline", false},
                           Row{"unknown", adminPrinter("u", "retired"), colours::kInkFaint, "Unknown", false},
                           Row{"idle", adminPrinter("i", "active"), colours::kSuccess, "Available", false},
                           Row{"busy", adminPrinter("b", "active", 9), colours::kPrimary, "Busy", true},
                           Row{"maintenance", adminPrinter("m", "maintenance"), colours::kWarning, "Maintenance", false},
                           Row{"error", adminPrinter("e", "error"), colours::kDanger, "Error", false}}) {
        SCOPED_TRACE(row.name);
        const AdminPrinterRowLook look = adminPrinterRowLook(row.printer);
        EXPECT_EQ(look.colour, row.colour);
        EXPECT_EQ(look.status, row.status);
        EXPECT_EQ(look.taskName.has_value(), row.running);
    }
    // The bar stops at full while the text keeps the real figure, so work beyond the schedule
    // remains visible as a number.
    const AdminPrinterRowLook over = adminPrinterRowLook(adminPrinter("o", "active", std::nullopt, 130));
    EXPECT_EQ(over.fraction, 1.0) << "a full bar";
    EXPECT_EQ(over.percent, "130%");

    // Only the worked minutes are set here. The 480 in the tip is not part of the sample data, and
    // the percentage stays at the helper's 40, so the tip is built from the minutes and not from
    // the percentage.
    PrinterSummary worked = adminPrinter("w", "active");
    worked.workMinutesToday = 90;
    AdminPanel panel(adminFleetEmpty());
    showAdminFleet(panel, {.fleet = {worked}, .activeCount = 1});
    layOutPanel(panel, 640);
    ASSERT_EQ(panel.rowCount(), 1);
    const QRectF row = panel.rowRect(0);
    // The tip belongs to the usage area only. The second probe is in the same row at x 60, over
    // the names, and must find nothing. Both points come from rowRect, so the panel has to be laid
    // out before them.
    EXPECT_EQ(panel.toolTipAt(adminPrinterUsageArea(row).center().toPoint()), "90 of 480 scheduled minutes today");
    EXPECT_EQ(panel.toolTipAt(QPoint(60, int(row.center().y()))), "") << "over the names there is no tip";
    EXPECT_EQ(panel.header().trailing, "0 running · 1 idle");
}

TEST(AdminProjectsAtRisk, TheFirstEightUnderACountThatIsRedWhenAny)
{
    tk::FakeClock clock(adminNoon());
    // Twelve is more than the eight rows shown, which lets the test tell the pill, counting every
    // project, from the rows, cut at eight.
    std::vector<ProjectRiskSummary> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back(adminRisk(i));
    AdminPanel panel(adminRisksEmpty());
    showAdminRisks(panel, twelve);
    EXPECT_EQ(panel.header().count, 12);
    EXPECT_EQ(panel.header().countColour, colours::kDanger);
    EXPECT_EQ(panel.rowCount(), 8);

    // Fills the same panel a second time, so the earlier rows and the red pill must be gone and
    // not merely covered.
    showAdminRisks(panel, {});
    EXPECT_EQ(panel.header().count, 0) << "the pill stays, with 0";
    EXPECT_FALSE(panel.header().countColour) << "neutral";
    ASSERT_TRUE(panel.showsEmptyState());
    EXPECT_EQ(panel.emptyState()->title(), "Nothing flagged");
}

TEST(AdminProjectsAtRisk, OverdueOnlyPastTheDueMoment)
{
    tk::FakeClock clock(adminNoon());
    // Read once and reused, so every due moment below is measured from the same instant.
    const DateTime now = DateTime::now();
    // Due one minute ago and still on the same day: the comparison is by moment, not by date. The
    // project due in three hours shares that date and isn't overdue.
    const AdminRiskRowLook late = adminRiskRowLook(adminRisk(1, now - 1min));
    EXPECT_TRUE(late.overdue);
    EXPECT_EQ(late.due, "10 Jun");
    EXPECT_EQ(late.tasks, "3/10");
    EXPECT_EQ(late.percent, "30%");
    EXPECT_FALSE(adminRiskRowLook(adminRisk(2, now + 3h)).overdue) << "later today";
    const AdminRiskRowLook undated = adminRiskRowLook(adminRisk(3));
    EXPECT_FALSE(undated.overdue);
    EXPECT_TRUE(undated.due.isEmpty()) << "no chip";

    // The overdue row carries the red stripe on its left edge; the other none.
    AdminPanel panel(adminRisksEmpty());
    showAdminRisks(panel, {adminRisk(1, now - 1min), adminRisk(2, now + 3h)});
    layOutPanel(panel, 640);
    // Samples two points in from the left edge, at the middle height of each row. Positions from
    // rowRect are used as pixel positions in the picture, which holds when one point is one pixel.
    const QImage picture = panel.grab().toImage();
    EXPECT_EQ(picture.pixelColor(2, int(panel.rowRect(0).center().y())), QColor(colours::kDanger));
    EXPECT_EQ(picture.pixelColor(2, int(panel.rowRect(1).center().y())), QColor(colours::kSurface));
}

// Ages are cut, never rounded up: 59 minutes and 59 seconds is still "59m", and one minute short
// of a day is "23h". Beyond a week the date replaces the age, so eight days before 10 June reads
// "2 Jun".
TEST(DashFormat, AgesCutToWholeUnitsAndDatesPastAWeek)
{
    tk::FakeClock clock(adminNoon());
    const DateTime now = DateTime::now();
    struct Row {
        const char *name;
        std::chrono::seconds ago;
        const char *text;
    };
    // The last row has a negative age, meaning a moment three minutes ahead, as a clock that
    // differs from the server's could produce. It reads "now" instead of a negative number.
    for (const Row &row : {Row{"59_seconds", 59s, "now"}, Row{"61_seconds", 61s, "1m"}, Row{"59_minutes", 59min + 59s, "59m"},
                           Row{"23_hours_59", 23h + 59min, "23h"}, Row{"6_days", std::chrono::days(6), "6d"},
                           Row{"8_days", std::chrono::days(8), "2 Jun"}, Row{"future", -3min, "now"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(dashAgo(now - row.ago), row.text);
    }
    EXPECT_EQ(dashAgo((now - 2h).toUtc()), "2h") << "a moment in UTC ages alike";
    // Whole quantities lose their decimals and others are held to one. Negative zero must not show
    // a minus sign.
    EXPECT_EQ(dashQuantity(4), "4");
    EXPECT_EQ(dashQuantity(2.5), "2.5");
    EXPECT_EQ(dashQuantity(2.94), "2.9") << "one decimal";
    EXPECT_EQ(dashQuantity(-0.0), "0");
}

TEST(AdminActivityFeed, APrintersEntryIsBlueAndNamesTaskThenPrinter)
{
    tk::FakeClock clock(adminNoon());
    // The subject joins the task and printer names with a dot between them. The description is not
    // part of it.
    ActivityFeedItem item{.id = 1, .description = QStringLiteral("Moved to printing"), .taskName = QStringLiteral("Window vinyl"),
                          .printerId = QStringLiteral("p1"), .printerName = QStringLiteral("Big Bertha"), .createdAt = DateTime::now() - 5min};
    const AdminActivityRowLook look = adminActivityRowLook(item);
    EXPECT_EQ(look.dot, colours::kPrimary);
    EXPECT_EQ(look.subject, "Window vinyl · Big Bertha");
    EXPECT_EQ(look.ago, "5m");
    // Without a printer the dot falls back to the accent colour, and with both names gone the
    // subject is empty, with no separator left behind.
    item.printerId.reset();
    item.printerName.reset();
    item.taskName.reset();
    EXPECT_EQ(adminActivityRowLook(item).dot, DashTheme::kAdminAccent);
    EXPECT_TRUE(adminActivityRowLook(item).subject.isEmpty());
}

TEST(AdminLowStock, AmountsBarsAndMovements)
{
    tk::FakeClock clock(adminNoon());
    // Only the stock and the minimum vary, since the amount text, the bar and the red state all
    // follow from these two.
    const auto material = [](double stock, double minimum) {
        return MaterialLowStockSummary{.id = QStringLiteral("m"), .name = QStringLiteral("Vinyl"), .currentStock = stock, .minStockLevel = minimum,
                                       .measureType = QStringLiteral("kilograms")};
    };
    // 2.5 of 4 fills 0.625 of the bar. Stock that is low but not gone stays amber; only a stock of
    // 0 sets `empty`.
    const AdminLowStockRowLook half = adminLowStockRowLook(material(2.5, 4));
    EXPECT_EQ(half.amount, "2.5 / 4 kilograms");
    EXPECT_DOUBLE_EQ(half.fraction, 0.625);
    EXPECT_FALSE(half.empty) << "amber";
    const AdminLowStockRowLook none = adminLowStockRowLook(material(0, 4));
    EXPECT_TRUE(none.empty) << "red";
    EXPECT_EQ(none.fraction, 0.0);
    // A minimum of 0 would be a division by zero, so the bar is defined as empty there, even with
    // 3 in stock.
    const AdminLowStockRowLook noMinimum = adminLowStockRowLook(material(3, 0));
    EXPECT_EQ(noMinimum.fraction, 0.0) << "an empty bar";
    EXPECT_EQ(noMinimum.amount, "3 / 0 kilograms");

    struct Move {
        const char *type;
        double quantity;
        const char *amount;
        bool incoming;
    };
    // The type decides the sign, not the quantity: an adjustment of +1.5 is shown with a minus
    // just as a stock_out of -3 is. The amount is made from the size of the quantity, so -3
    // doesn't end up with two signs. The minus is the typographic one, U+2212, not a hyphen.
    for (const Move &move : {Move{"stock_in", 12, "+12", true}, Move{"stock_out", -3, "\u22123", false}, Move{"adjustment", 1.5, "\u22121.5", false},
                             Move{"Restock", 2, "+2", true}}) {
        SCOPED_TRACE(move.type);
        const AdminMovementLook look = adminMovementLook({.id = QStringLiteral("t"), .materialName = QStringLiteral("Vinyl"), .type = move.type,
                                                          .quantity = move.quantity, .createdAt = DateTime::now() - 2h,
                                                          .createdByName = QStringLiteral("Sam")});
        EXPECT_EQ(look.amount, QString::fromUtf8(move.amount));
        EXPECT_EQ(look.incoming, move.incoming);
        EXPECT_EQ(look.subject, "Vinyl · Sam");
        EXPECT_EQ(look.ago, "2h");
    }

    // Five movements and no low material: the panel must stay in its empty state, so the movements
    // appear only together with low stock.
    AdminMaterials materials;
    for (int i = 0; i < 5; ++i)
        materials.recentTransactions.push_back({.id = QString::number(i), .materialName = QStringLiteral("Vinyl"), .type = QStringLiteral("stock_in"),
                                                .quantity = 1, .createdAt = DateTime::now(), .createdByName = QStringLiteral("Sam")});
    AdminPanel panel(adminLowStockEmpty());
    showAdminLowStock(panel, materials);
    ASSERT_TRUE(panel.showsEmptyState()) << "movements alone show nothing but the healthy note";
    EXPECT_EQ(panel.emptyState()->title(), "Stock levels healthy");
    EXPECT_FALSE(panel.header().countColour);

    for (int i = 0; i < 7; ++i)
        materials.lowStock.push_back(material(1, 4));
    // Seven materials are cut to six, and the movements join as one last entry that holds three of
    // the five. That makes 6 + 1 = 7 looks, which equals the number of materials only by chance;
    // the pill's 7 is the uncut material count.
    const std::vector<AdminLowStockLook> looks = adminLowStockLooks(materials);
    ASSERT_EQ(looks.size(), 7u) << "six materials and the movements";
    ASSERT_TRUE(std::holds_alternative<AdminMovementsLook>(looks.back()));
    EXPECT_EQ(std::get<AdminMovementsLook>(looks.back()).movements.size(), 3u);
    showAdminLowStock(panel, materials);
    EXPECT_EQ(panel.header().count, 7);
    EXPECT_EQ(panel.header().countColour, colours::kWarning);
}

TEST(AdminTeamWorkload, ColoursScaleAndOrder)
{
    // Six digits are made opaque, while eight digits carry their alpha in front. The leading # is
    // optional. Anything unreadable gives no value instead of a wrong colour, and the caller picks
    // the fallback.
    EXPECT_EQ(adminParseColor(QStringLiteral("#3366FF")), QRgb(0xFF3366FF)) << "opaque blue";
    EXPECT_EQ(adminParseColor(QStringLiteral("803366FF")), QRgb(0x803366FF)) << "with its alpha";
    EXPECT_EQ(adminParseColor(QStringLiteral("zz")), std::nullopt);
    EXPECT_EQ(adminParseColor(std::nullopt), std::nullopt);
    EXPECT_EQ(adminParseColor(QStringLiteral("#")), std::nullopt);

    // Nobody has open tasks, so the largest count is 0. The scale is then held at 1, which keeps
    // the division valid and the bars empty. An unreadable colour and a missing one both end in
    // the accent.
    AdminTeam idle;
    idle.workload = {{.name = QStringLiteral("Ana"), .colorHex = QStringLiteral("zz")}, {.name = QStringLiteral("Ben")}};
    for (const AdminWorkloadRowLook &look : adminWorkloadLooks(idle)) {
        EXPECT_EQ(look.fraction, 0.0) << "empty bars at a scale of 1";
        EXPECT_EQ(look.colour, DashTheme::kAdminAccent) << "indigo without a colour";
    }

    AdminTeam team;
    // The counts for M0 to M7 run 0, 1, 2, 0, 1, 2, 0, 1. Sorted by count, M2 and M5 lead, then
    // M1, M4 and M7, and M0 takes the last of six places ahead of M3 and M6.
    for (int i = 0; i < 8; ++i)
        team.workload.push_back({.name = QStringLiteral("M%1").arg(i), .colorHex = QStringLiteral("#3366FF"), .openTaskCount = i % 3});
    const std::vector<AdminWorkloadRowLook> looks = adminWorkloadLooks(team);
    QStringList names;
    for (const AdminWorkloadRowLook &look : looks)
        names << look.name;
    EXPECT_EQ(names, (QStringList{"M2", "M5", "M1", "M4", "M7", "M0"})) << "busiest first, the server's order among equals, six";
    EXPECT_EQ(looks.front().fraction, 1.0);
    // M1 has one open task against a largest count of two, hence half a bar.
    EXPECT_EQ(looks[2].fraction, 0.5);
    EXPECT_EQ(looks.front().colour, QRgb(0xFF3366FF));
}

TEST(AdminTopClients, AvatarsTakeTheFirstLetterAfterSpaces)
{
    // Leading spaces are skipped and the letter is made upper case. A name that is empty or only
    // spaces has no letter, so a question mark stands in.
    EXPECT_EQ(adminAvatarLetter(QStringLiteral("  acme")), "A");
    EXPECT_EQ(adminAvatarLetter(QString()), "?");
    EXPECT_EQ(adminAvatarLetter(QStringLiteral("   ")), "?");
    // Nine clients are more than the panel lists, so the looks must be cut to six.
    std::vector<ClientSummary> clients;
    for (int i = 0; i < 9; ++i)
        clients.push_back({.id = QString::number(i), .name = QStringLiteral("Client %1").arg(i), .activeProjectCount = i});
    const std::vector<AdminClientRowLook> looks = adminClientLooks(clients);
    ASSERT_EQ(looks.size(), 6u);
    EXPECT_EQ(looks[4].active, "4 active");
}

TEST(DashLabelChip, TheIconAndItsGapComeBeforeTheLabel)
{
    // Both chips are resized to their own size hint before their inner positions are read, so
    // neither label is squeezed.
    DashLabelChip plain(QStringLiteral("PENDING RESPONSE"), QColor(0xF59E0B));
    plain.resize(plain.sizeHint());
    EXPECT_EQ(plain.labelLeft(), 14) << "the label starts at the indent";
    EXPECT_TRUE(plain.iconRect().isEmpty());
    DashLabelChip iconed(QStringLiteral("PENDING RESPONSE"), QColor(0xF59E0B), dashIcons::kClock);
    iconed.resize(iconed.sizeHint());
    EXPECT_EQ(iconed.iconRect().left(), 14);
    EXPECT_EQ(iconed.iconRect().width(), 13);
    EXPECT_EQ(iconed.labelLeft(), 14 + 13 + 6);
    // The icon's 13 points and its gap of 6 make up the 19. Any other difference would mean that
    // the indent had changed as well.
    EXPECT_EQ(iconed.sizeHint().width(), plain.sizeHint().width() + 19) << "indented on both sides either way";
}

TEST(OverviewLoading, ARingOf26PointsThen14PointsAndTheText)
{
    OverviewLoading loading;
    loading.resize(800, 500);
    loading.show();
    // A ring of 26 centred in 800 covers 387 to 412, and QRect::center() cuts 399.5 to 399. The
    // text starts 14 points below the ring; the + 1 steps past bottom(), which is still inside it.
    const QRect ring = loading.ring()->geometry();
    EXPECT_EQ(ring.size(), QSize(26, 26));
    EXPECT_EQ(ring.center().x(), 399);
    EXPECT_EQ(loading.textRect().top(), ring.bottom() + 1 + 14);
    EXPECT_TRUE(loading.ring()->isSpinning());
}

// An admin answer with something in every panel, as the server sends it.
QByteArray adminBody(int printers = 5)
{
    tk::Json fleet = tk::Json::array();
    // Statuses repeat after six printers. The default five stop before "retired", and the eight of
    // the reload test include it.
    const char *statuses[] = {"active", "active", "maintenance", "offline", "error", "retired"};
    for (int i = 0; i < printers; ++i) {
        // The utilisation runs 0, 37, 74, 111, 13 for the first five, so one printer lies above
        // 100 percent and shows the full bar with a larger figure.
        tk::Json printer{{"id", "p" + std::to_string(i)}, {"name", "Roland TrueVIS VG3-640"}, {"nickname", "Printer " + std::to_string(i + 1)},
                         {"status", statuses[i % 6]}, {"workMinutesToday", 30 * i}, {"utilizationPct", (37 * i) % 135}};
        // Printers 0 and 6 have a task, so a fleet of five has one busy printer and a fleet of
        // eight has two.
        if (i % 6 == 0) {
            printer["currentTaskId"] = 100 + i;
            printer["currentTaskName"] = "Harbour cafe window vinyl, 3 panels";
        }
        fleet.push_back(printer);
    }
    tk::Json risks = tk::Json::array();
    // The first date lies before adminNoon's day and the other two after it, so the list mixes
    // overdue and upcoming projects. The fourth project starts over with the first date.
    const char *dues[] = {"2026-06-09T09:00:00.000Z", "2026-06-12T16:00:00.000Z", "2026-07-01T09:00:00.000Z"};
    for (int i = 0; i < 4; ++i)
        risks.push_back({{"id", "r" + std::to_string(i)}, {"name", "Spring campaign " + std::to_string(i + 1)}, {"clientName", "Northside Logistics"},
                         {"dueDate", dues[i % 3]}, {"totalTasks", 12}, {"completedTasks", 3 * i}, {"progressPct", 25 * i}});
    // Leaves the dueDate key out altogether, which is how a project without a due date arrives.
    risks.push_back({{"id", "r9"}, {"name", "Undated"}, {"clientName", "Acme"}, {"totalTasks", 2}, {"completedTasks", 1}, {"progressPct", 50}});
    tk::Json activity = tk::Json::array();
    // Spread from under a minute to three weeks apart so that the different age formats appear.
    // They are in UTC while adminNoon is local, so the ages shown depend on the local time zone.
    const char *times[] = {"2026-06-10T15:59:40.000Z", "2026-06-10T15:20:00.000Z", "2026-06-10T09:00:00.000Z", "2026-06-06T09:00:00.000Z",
                           "2026-05-20T09:00:00.000Z"};
    for (int i = 0; i < 5; ++i) {
        // One entry has a much longer description than the rest, to show how a row copes with text
        // that doesn't fit on one line.
        tk::Json item{{"id", i}, {"description", i == 1 ? "Sam moved Harbour cafe window vinyl from Designing to Awaiting Approval after the "
                                                          "client asked for a darker blue on the second panel"
                                                        : "Task moved to printing"},
                      {"createdAt", times[i]}, {"taskName", "Window vinyl"}};
        // Every other entry belongs to a printer, so both dot colours appear in the feed.
        if (i % 2 == 0) {
            item["printerId"] = "p1";
            item["printerName"] = "Big Bertha";
        }
        activity.push_back(item);
    }
    // Also covers the odd cases of the single panels: an attention status at 0, a material with no
    // stock left, a team member without a colour and a client name with leading spaces. The
    // printer totals are fixed at 2 and 2, which fits the default fleet of five: two active, one
    // in maintenance, one offline.
    tk::Json body{
        {"role", "admin"},
        {"generatedAt", "2026-06-10T15:42:00.000Z"},
        {"admin",
         {{"pipeline",
           {{"statusCounts",
             {{{"status", "designing"}, {"count", 14}}, {{"status", "waitingApproval"}, {"count", 6}}, {{"status", "printing"}, {"count", 9}},
              {{"status", "finishing"}, {"count", 4}}, {{"status", "waitingDelivery"}, {"count", 3}}, {{"status", "blocked"}, {"count", 2}}}},
            {"attentionCounts", {{{"status", "waitingApproval"}, {"count", 6}}, {{"status", "blocked"}, {"count", 2}}, {{"status", "paused"}, {"count", 0}}}},
            {"overdueTaskCount", 3}}},
          {"projectsAtRisk", risks},
          {"printers", {{"fleet", fleet}, {"activeCount", 2}, {"offlineOrMaintenanceCount", 2}}},
          {"materials",
           {{"lowStock",
             {{{"id", "m1"}, {"name", "Gloss vinyl 1370 mm"}, {"measureType", "rolls"}, {"currentStock", 1.5}, {"minStockLevel", 4}, {"barcode", "b1"}},
              {{"id", "m2"}, {"name", "Laminate matt"}, {"measureType", "kilograms"}, {"currentStock", 0}, {"minStockLevel", 10}, {"barcode", "b2"}}}},
            {"recentTransactions",
             {{{"id", "t1"}, {"materialId", "m1"}, {"materialName", "Gloss vinyl"}, {"type", "stock_in"}, {"createdByName", "Sam Reed"},
               {"quantity", 12}, {"createdAt", "2026-06-10T14:00:00.000Z"}},
              {{"id", "t2"}, {"materialId", "m2"}, {"materialName", "Laminate matt"}, {"type", "stock_out"}, {"createdByName", "Ana Ruiz"},
               {"quantity", -2.5}, {"createdAt", "2026-06-09T14:00:00.000Z"}}}}}},
          {"team",
           {{"workload",
             {{{"userId", "u1"}, {"name", "Ana Ruiz"}, {"colorHex", "#3366FF"}, {"openTaskCount", 9}},
              {{"userId", "u2"}, {"name", "ben okafor"}, {"openTaskCount", 4}},
              {{"userId", "u3"}, {"name", "Chloe Martin"}, {"colorHex", "#10B981"}, {"openTaskCount", 6}}}}}},
          {"topClients", {{{"id", "c1"}, {"name", "Northside Logistics"}, {"activeProjectCount", 5}}, {{"id", "c2"}, {"name", "  acme"}, {"activeProjectCount", 2}}}},
          {"recentActivity", activity}}}};
    return QByteArray::fromStdString(body.dump());
}

// Members are built from top to bottom, so the clock is already fixed when the transport and the
// container come up. Each test creates its page as a local, which is destroyed before the
// container it refers to.
class AdminOverviewPage : public testing::Test
{
protected:
    // The size is set before the page is shown, so its first layout already has the width under
    // test.
    std::unique_ptr<OverviewPage> openPage(QSize size)
    {
        auto page = std::make_unique<OverviewPage>(container.ref(), ScreenTheme::current());
        page->resize(size);
        page->show();
        return page;
    }

    // Returns null both when the content doesn't appear in time and when the page holds another
    // kind of view, so callers must assert on the result. Pending events are processed first so
    // that the layout has settled before anything is measured.
    static AdminOverviewView *shownView(OverviewPage &page)
    {
        if (!oz::test::waitUntil([&page] { return page.shown() == OverviewPage::Shown::content; }, 5000))
            return nullptr;
        QApplication::processEvents();
        return page.findChild<AdminOverviewView *>();
    }

    tk::FakeClock clock{adminNoon()};
    TransportFixture fixture;
    tk::ProviderContainer container;
};

// 700 is the last narrow width and 701 the first wide one. The pointer comparison at the end makes
// sure that crossing the limit lays the existing view out again and doesn't build a new one.
TEST_F(AdminOverviewPage, A700PointWindowGivesOneColumnAnd701Two)
{
    fixture.server.route("GET", "/dashboard/overview", ScriptedReply::json(200, adminBody()));
    auto page = openPage({700, 800});
    AdminOverviewView *view = shownView(*page);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->columns(), 1);
    page->resize(701, 800);
    QApplication::processEvents();
    EXPECT_EQ(view->columns(), 2);
    EXPECT_EQ(page->findChild<AdminOverviewView *>(), view) << "the same view, laid out again";
}

TEST_F(AdminOverviewPage, ANewAnswerRendersIntoTheSameView)
{
    // The replies are queued in the order they are needed: five printers for the first load, eight
    // for the retry.
    fixture.server.enqueue(ScriptedReply::json(200, adminBody(5)));
    fixture.server.enqueue(ScriptedReply::json(200, adminBody(8)));
    auto page = openPage({1280, 720});
    AdminOverviewView *view = shownView(*page);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->panel(AdminOverviewView::Panel::printerFleet)->rowCount(), 5);
    EXPECT_EQ(view->summaryBar()->stats()[3].suffix, "/ 5");
    page->retry();
    // Waits for the eighth row and not for the content state, which the page had already reached
    // with the first answer.
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->panel(AdminOverviewView::Panel::printerFleet)->rowCount() == 8; }, 5000));
    EXPECT_EQ(page->findChild<AdminOverviewView *>(), view);
    EXPECT_EQ(view->summaryBar()->stats()[3].suffix, "/ 8");
    // The view's parent is the widget that scrolls. If it were shorter than the view needs at this
    // width, the lowest panels could not be reached.
    const QWidget *scrolled = view->parentWidget();
    EXPECT_GE(scrolled->height(), view->heightForWidth(view->width())) << "the scroll area holds the whole view";
}

// The parameter is true for the dark look. The look scope is the first member, so it is set up
// before anything that might read the theme and is taken down last.
class AdminOverviewSnapshots : public testing::TestWithParam<bool>
{
protected:
    PlatformLookScope look{GetParam()};
    tk::FakeClock clock{adminNoon()};
    TransportFixture fixture;
    tk::ProviderContainer container;
};

TEST_P(AdminOverviewSnapshots, TheAdminOverviewAtThreeSizesAndItsLoadingView)
{
    const char *look = GetParam() ? "dark" : "light";
    fixture.server.route("GET", "/dashboard/overview", ScriptedReply::json(200, adminBody()));
    OverviewPage page(container.ref(), ScreenTheme::current());
    // One page goes through all three sizes without being rebuilt. The first two are wide enough
    // for two columns; 390 is under the 700 limit and gives one.
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(390, 844)}) {
        page.resize(size);
        page.show();
        ASSERT_TRUE(oz::test::waitUntil([&page] { return page.shown() == OverviewPage::Shown::content; }, 5000));
        QApplication::processEvents();
        EXPECT_FALSE(snapshot(&page, QStringLiteral("overview/admin-%1x%2-%3").arg(size.width()).arg(size.height()).arg(look)).isEmpty());
        // The whole dashboard, below the fold too.
        auto *view = page.findChild<AdminOverviewView *>();
        ASSERT_TRUE(view);
        // Takes the view itself instead of the page, so the picture has the view's full height.
        // The look is part of the name, which keeps the light and dark runs from sharing a file.
        EXPECT_FALSE(snapshot(view, QStringLiteral("overview/admin-%1-whole-%2").arg(size.width()).arg(look)).isEmpty());
    }
    // Shown alone, the loading view has no page behind it. It therefore fills its own background,
    // with the page colour of the current look set as the palette's window colour.
    OverviewLoading loading(ScreenTheme::current());
    loading.resize(900, 400);
    loading.setAutoFillBackground(true);
    QPalette palette = loading.palette();
    palette.setColor(QPalette::Window, ScreenTheme::current()(colours::kPage));
    loading.setPalette(palette);
    loading.show();
    EXPECT_FALSE(snapshot(&loading, QStringLiteral("overview/loading-%1").arg(look)).isEmpty());
}

// Bool() supplies false and true, so the whole sequence runs once light and once dark.
INSTANTIATE_TEST_SUITE_P(Looks, AdminOverviewSnapshots, testing::Bool());

} // namespace
} // namespace oz::test
