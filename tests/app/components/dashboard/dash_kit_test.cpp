/*
 * Checks the dashboard's tiles, headers and folding status groups, first by their reported state
 * and then in one picture per look. Small builders make the tasks, groups and printers, so each
 * test states just the values it is about. Most widgets are asked for their figures without being
 * shown; the folding test needs an exposed window, since it clicks, presses a key and waits for
 * animations to end. The picture helper reads the current theme itself, so its caller must set the
 * look beforehand.
 */
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_kpi_tile.h"
#include "components/dashboard/dash_printer_tile.h"
#include "components/dashboard/dash_section_header.h"
#include "components/dashboard/dash_status_group_list.h"
#include "components/dashboard/dash_status_group_section.h"
#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time.h"

#include <toolkit/async/fake_clock.h>
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QGridLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TaskSummary kitTask(int i, const QString &status)
{
    TaskSummary task;
    task.id = i;
    task.name = QStringLiteral("Fleet wrap %1").arg(i);
    task.projectName = QStringLiteral("Northside logistics");
    task.status = status;
    return task;
}

// Ids start at 0 in each group, so they are unique within a group but repeat across groups.
TaskStatusGroup kitGroup(const QString &status, int tasks)
{
    TaskStatusGroup group{.status = status};
    for (int i = 0; i < tasks; ++i)
        group.tasks.push_back(kitTask(i, status));
    return group;
}

// The task name is filled in only together with a task id, so a printer is either idle or has
// both. The id comes from the status, which means two printers of equal status share it.
PrinterSummary kitPrinter(const QString &status, std::optional<qint64> taskId = std::nullopt, qint64 utilization = 40)
{
    PrinterSummary printer;
    printer.id = QStringLiteral("p-") + status;
    printer.name = QStringLiteral("Roland TrueVIS VG3-640");
    printer.nickname = QStringLiteral("Big Bertha");
    printer.status = status;
    printer.currentTaskId = taskId;
    if (taskId)
        printer.currentTaskName = QStringLiteral("Harbour cafe window vinyl");
    printer.utilizationPct = utilization;
    return printer;
}

TEST(DashKpiTile, AnAlertTurnsTheIconRedWhateverItsColour)
{
    const QColor indigo(0x4F46E5);
    DashKpiTile calm({.label = QStringLiteral("Active tasks"), .value = QStringLiteral("42"), .icon = dashIcons::kInbox, .colour = indigo});
    EXPECT_EQ(calm.label(), "Active tasks");
    EXPECT_EQ(calm.value(), "42");
    EXPECT_EQ(calm.iconColour(), indigo);
    // The same indigo is passed as for the calm tile, so the red can only come from the alert.
    DashKpiTile alarmed({.label = QStringLiteral("Overdue"), .value = QStringLiteral("3"), .icon = dashIcons::kError, .colour = indigo, .alert = true});
    EXPECT_EQ(alarmed.iconColour(), QColor(0xEF4444));
    EXPECT_TRUE(alarmed.alert());
}

TEST(DashKpiTile, ALongFigureInANarrowTileTakesASmallerTypeBeforeItIsCut)
{
    DashKpiTile tile({.label = QStringLiteral("Outstanding"), .value = QStringLiteral("AED 4567901.10"), .icon = dashIcons::kInbox,
                      .colour = QColor(0x2563EB)});
    // The height stays at the size hint throughout, leaving the width as the one thing that
    // changes the type size.
    tile.resize(360, tile.sizeHint().height());
    EXPECT_EQ(tile.valueFont().pixelSize(), 26) << "room enough";
    tile.resize(165, tile.sizeHint().height());
    const QFont narrow = tile.valueFont();
    EXPECT_LT(narrow.pixelSize(), 26);
    EXPECT_GE(narrow.pixelSize(), 14);
    // 165 less 32 leaves 133 pixels, and the figure measured in the chosen font must fit into
    // them.
    EXPECT_LE(QFontMetrics(narrow).horizontalAdvance(tile.value()), 165 - 32) << "the whole figure shows";
    // At 60 wide even the smallest type is too wide for the figure, and the size must stop at 14
    // instead of shrinking further.
    tile.resize(60, tile.sizeHint().height());
    EXPECT_EQ(tile.valueFont().pixelSize(), 14) << "below 14 points it is cut instead";
}

TEST(DashSectionHeader, ShowsItsCountOnlyWhenGiven)
{
    DashSectionHeader plain(QStringLiteral("Printers"));
    DashSectionHeader counted(QStringLiteral("Printers"), 12, QColor(0xE8720C));
    // The count is optional, so false means that none was given.
    EXPECT_FALSE(plain.count());
    EXPECT_EQ(counted.count(), 12);
    EXPECT_GT(counted.sizeHint().width(), plain.sizeHint().width()) << "the pill takes room after the title";
}

TEST(DashPrinterTile, StatusColourLabelAndBottomLine)
{
    struct Row {
        const char *name;
        PrinterSummary printer;
        QColor colour;
        QString label;
        bool running;
    };
    // "active" covers two cases that the current task tells apart: without one the printer is
    // Available and green, with task 77 it is Busy and blue. A status the code does not know takes
    // the grey of an offline printer but a label of its own.
    const std::vector<Row> rows{
        {"idle", kitPrinter("active"), QColor(0x10B981), "Available", false},
        {"running a task", kitPrinter("active", 77), QColor(0x2563EB), "Busy", true},
        {"in maintenance", kitPrinter("maintenance"), QColor(0xF59E0B), "Maintenance", false},
        {"failed", kitPrinter("error"), QColor(0xEF4444), "Error", false},
        {"offline", kitPrinter("offline"), QColor(0x94A3B8), "Offline", false},
        {"unknown", kitPrinter("retired"), QColor(0x94A3B8), "Unknown", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DashPrinterTile tile(row.printer);
        EXPECT_EQ(DashPrinterTile::statusColor(row.printer, {}), row.colour);
        EXPECT_EQ(row.printer.statusLabel(), row.label);
        EXPECT_EQ(tile.showsRunningTask(), row.running);
    }
    // The share is the percentage divided by 100 and held between 0 and 1, so 140 gives 1.0
    // instead of 1.4 and cannot draw past the end of the bar.
    EXPECT_EQ(DashPrinterTile::utilizationShare(kitPrinter("active", std::nullopt, 140)), 1.0) << "above 100 fills the bar";
    EXPECT_EQ(DashPrinterTile::utilizationShare(kitPrinter("active", std::nullopt, -5)), 0.0) << "below 0 leaves it empty";
    EXPECT_DOUBLE_EQ(DashPrinterTile::utilizationShare(kitPrinter("active", std::nullopt, 35)), 0.35);
}

TEST(DashStatusGroupList, OneExpandedSectionPerGroupOrAnEmptyCard)
{
    // The title and message matter only for an empty list; with groups present no empty card may
    // be created.
    DashStatusGroupList list({kitGroup("designing", 3), kitGroup("waitingApproval", 1)}, QStringLiteral("Queue is clear"), QStringLiteral("Nothing waits"));
    const QList<DashStatusGroupSection *> sections = list.findChildren<DashStatusGroupSection *>();
    ASSERT_EQ(sections.size(), 2);
    // Sections follow the order in which the groups were passed in.
    EXPECT_EQ(sections[0]->group().status, "designing");
    EXPECT_TRUE(sections[0]->isExpanded() && sections[1]->isExpanded());
    EXPECT_FALSE(list.findChild<EmptyState *>());

    DashStatusGroupList empty({}, QStringLiteral("Queue is clear"), QStringLiteral("Nothing waits"));
    EXPECT_TRUE(empty.findChildren<DashStatusGroupSection *>().isEmpty());
    const auto *note = empty.findChild<EmptyState *>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->title(), "Queue is clear");
    EXPECT_EQ(note->message(), "Nothing waits");
}

TEST(DashStatusGroupSection, TheHeaderFoldsTheTasksAwayAndBack)
{
    QWidget window;
    window.resize(900, 400);
    auto *section = new DashStatusGroupSection(kitGroup("printing", 4), true);
    auto *column = new QVBoxLayout(&window);
    column->addWidget(section);
    // The stretch takes up the spare height, so the section keeps its own height and the
    // comparisons below hold.
    column->addStretch();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Kept to prove at the end that unfolding brings back exactly the same height.
    const int open = section->height();
    EXPECT_EQ(open, DashStatusGroupSection::kHeaderHeight + 4 * 46 + 2) << "wide rows are 46 points";
    // 3 * 46 + 10 is 148 points below the header, past the first three rows, so the index must be
    // at least 3.
    EXPECT_GE(section->rowAt(QPointF(100, DashStatusGroupSection::kHeaderHeight + 46 * 3 + 10)), 3);

    QTest::mouseClick(section, Qt::LeftButton, {}, section->headerRect().center().toPoint());
    // The state flips at once on the click, while the height and the chevron follow in an
    // animation.
    EXPECT_FALSE(section->isExpanded());
    // Both values must reach their end before the height is measured; checking in the middle of
    // the animation would give a height between the two.
    ASSERT_TRUE(oz::test::waitUntil([section] { return section->openness() == 0.0 && section->chevronTurn() == 1.0; }, 2000));
    EXPECT_EQ(section->height(), DashStatusGroupSection::kHeaderHeight + 2) << "only the header is left";
    // -1 means no row. A folded section must not report one at a point where a task used to be.
    EXPECT_EQ(section->rowAt(QPointF(100, DashStatusGroupSection::kHeaderHeight + 10)), -1);

    // One point below the header is still inside the folded section, which is 2 points taller than
    // its header, so the click arrives but must be ignored.
    QTest::mouseClick(section, Qt::LeftButton, {}, QPoint(100, DashStatusGroupSection::kHeaderHeight + 1));
    EXPECT_FALSE(section->isExpanded()) << "only the header folds";
    section->setFocus();
    // Space on the focused section does the same as a click on the header.
    QTest::keyClick(section, Qt::Key_Space);
    EXPECT_TRUE(section->isExpanded());
    ASSERT_TRUE(oz::test::waitUntil([section] { return section->openness() == 1.0 && section->chevronTurn() == 0.0; }, 2000));
    EXPECT_EQ(section->height(), open);

    // A section created folded starts at the end state, with no animation to wait for and without
    // being shown.
    DashStatusGroupSection folded(kitGroup("printing", 4), false);
    EXPECT_EQ(folded.chevronTurn(), 1.0) << "a section folded at start points right";
    EXPECT_EQ(folded.height(), DashStatusGroupSection::kHeaderHeight + 2);
}

// Draws the whole kit in the look that is current at the call and stores it under the given name.
// The theme is read here, not passed in, so a look scope must already be open when this runs.
void dashKitLook(const QString &name)
{
    // Fixes today at 10 June 2026, which makes the task due on 8 June two days overdue in each
    // picture.
    tk::FakeClock clock(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 12}).toQDateTime());
    const ScreenTheme theme = ScreenTheme::current();
    QWidget window;
    window.resize(900, 760);
    window.setAutoFillBackground(true);
    QPalette page = window.palette();
    page.setColor(QPalette::Window, theme(colours::kPage));
    window.setPalette(page);
    auto *column = new QVBoxLayout(&window);
    column->setSpacing(14);
    auto *kpis = new QHBoxLayout;
    const QColor accent = DashTheme::accentFor(QStringLiteral("production"), theme);
    kpis->addWidget(new DashKpiTile({.label = QStringLiteral("Active tasks"), .value = QStringLiteral("42"), .icon = dashIcons::kInbox, .colour = accent}, theme));
    kpis->addWidget(new DashKpiTile({.label = QStringLiteral("Printers running"), .value = QStringLiteral("3 / 5"), .icon = dashIcons::kPrinter,
                                     .colour = theme(colours::kPrimary)}, theme));
    // A long label together with an alert, to show how the text fits and that red replaces the
    // accent.
    kpis->addWidget(new DashKpiTile({.label = QStringLiteral("Overdue tasks needing a decision today"), .value = QStringLiteral("7"),
                                     .icon = dashIcons::kFlag, .colour = accent, .alert = true}, theme));
    // The tiles get the window as their parent only now, when their row joins its layout; until
    // then no widget owns them.
    column->addLayout(kpis);
    column->addWidget(new DashSectionHeader(QStringLiteral("Printer fleet"), 4, accent, theme));
    auto *fleet = new QHBoxLayout;
    fleet->addWidget(new DashPrinterTile(kitPrinter("active", std::nullopt, 64), theme));
    // 77 is the task id, not the utilization, which stays at its default of 40. The last printer's
    // 120 is drawn as a full bar.
    fleet->addWidget(new DashPrinterTile(kitPrinter("active", 77), theme));
    fleet->addWidget(new DashPrinterTile(kitPrinter("maintenance", std::nullopt, 0), theme));
    fleet->addWidget(new DashPrinterTile(kitPrinter("error", std::nullopt, 120), theme));
    column->addLayout(fleet);
    column->addWidget(new DashSectionHeader(QStringLiteral("Production queue"), std::nullopt, std::nullopt, theme));
    std::vector<TaskStatusGroup> groups{kitGroup("waitingPrinting", 2), kitGroup("finishing", 1)};
    // Indexes 0 and 1 exist because the first group was built with two tasks.
    groups[0].tasks[0].dueDate = DateTime::local({.year = 2026, .month = 6, .day = 8});
    groups[0].tasks[1].unreadCount = 2;
    // The groups are moved into the list, so changes to them have to come before this line.
    column->addWidget(new DashStatusGroupList(std::move(groups), QStringLiteral("Queue is clear"), QString(), theme));
    // Built folded, to stand next to the expanded sections in the same picture.
    auto *folded = new DashStatusGroupSection(kitGroup("delivery", 3), false, theme);
    column->addWidget(folded);
    column->addWidget(new DashStatusGroupList({}, QStringLiteral("Nothing to install"), QStringLiteral("Installations appear here once booked"), theme));
    column->addStretch();
    window.show();
    // Lets the pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    EXPECT_FALSE(snapshot(&window, name).isEmpty());
}

TEST(DashKitLooks, LightAndDark)
{
    dashKitLook(QStringLiteral("dashboard/kit-light"));
    // Opened after the light picture and kept to the end of the test, so only the second call
    // reads a dark theme.
    const PlatformLookScope dark(true);
    dashKitLook(QStringLiteral("dashboard/kit-dark"));
}

} // namespace
} // namespace oz::test
