/*
 * Drives the task page through its widgets and checks what it shows and what it sends. A test sets
 * the role, the server's replies and the task's fields, opens the page, then clicks or changes tab
 * and reads labels, visibility and the recorded PUT requests. Replies must be in place before the
 * click or page opening that needs them. Tests that open several pages share one navigator, server
 * and request log, so they pop pages between rounds or count requests cumulatively.
 */
#include "tests/app/screens/task_page/task_screen_fixture.h"

#include "components/role_button.h"
#include "screens/task_panel/panel_callout.h"
#include "screens/task_panel/start_print_job_panel.h"
#include "screens/task_page/task_milestone_dots.h"
#include "screens/task_page/task_page_parts.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/support/wait_for.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <chrono>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// The caller's fields are applied after the fixed name, as an outer layer over the status and the
// name.
tk::Json pageTask(const char *status, const tk::Json &fields = tk::Json::object())
{
    return withFields(withFields(taskJson(7, status), {{"name", "Shop window vinyl"}}), fields);
}

// A button of the page's bar while the bar offers it, else null.
RoleButton *barButton(const QWidget *page, const char *name)
{
    // findChild also returns hidden buttons, so a button the bar keeps but does not offer is told
    // apart by its visibility. isVisibleTo asks about the button relative to the page, whether or
    // not the page itself is on screen.
    auto *button = page->findChild<RoleButton *>(QLatin1String(name));
    return button && button->isVisibleTo(page) ? button : nullptr;
}

// The value shown by the detail row of that name in `scope`, or "(none)" without the row.
QString rowValue(const QWidget *scope, const char *row)
{
    // The fallback text keeps a missing row distinct from a row whose value is empty, and a failed
    // comparison then shows which it was.
    const auto *widget = scope->findChild<QWidget *>(QString::fromLatin1(row));
    const auto *value = widget ? widget->findChild<QLabel *>(QStringLiteral("value")) : nullptr;
    return value ? value->text() : QStringLiteral("(none)");
}

TEST_F(TaskScreenTest, TheRouteWithTaskArgsShowsTheHeldTask)
{
    TaskScreen *page = open(pageTask("designing"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->taskId(), 7);
    EXPECT_EQ(page->face(), TaskScreen::Face::shown);
    EXPECT_EQ(page->statusPill()->text(), QStringLiteral("Designing"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("taskName"))->text(), QStringLiteral("Shop window vinyl"));
}

TEST_F(TaskScreenTest, StatusesOffTheTrackShowDesignCurrentAndABlockedTaskItsBanner)
{
    // Neither status has a dot of its own, so the track falls back to index 0 and stays visible. A
    // blocked task differs: its track is hidden and the banner takes over.
    for (const char *status : {"waitingPrinting", "delivered"}) {
        TaskScreen *page = open(pageTask(status));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->track()->isVisibleTo(page)) << status;
        EXPECT_EQ(page->track()->current(), 0) << status;
        EXPECT_FALSE(page->blockedBanner()->isVisibleTo(page)) << status;
        // Returns to the page below, so the next round opens its task on the same stack.
        fixture.navigator->pop();
    }
    TaskScreen *blocked = open(pageTask("blocked"));
    ASSERT_NE(blocked, nullptr);
    EXPECT_FALSE(blocked->track()->isVisibleTo(blocked));
    ASSERT_TRUE(blocked->blockedBanner()->isVisibleTo(blocked));
    EXPECT_EQ(blocked->blockedBanner()->callout()->title, QStringLiteral("This task is blocked"));
    EXPECT_EQ(blocked->statusPill()->groundColour(), QColor(0xFE, 0xE2, 0xE2));
}

// One row of the button table: the signed-in role, the task's status and whether it has a printer
// id, then whether the advance and schedule buttons are expected. The name becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores.
struct BarCase {
    const char *name;
    const char *role;
    const char *status;
    bool withPrinter;
    bool advance;
    bool schedule;
};

class TaskScreenBar : public TaskScreenTest, public testing::WithParamInterface<BarCase>
{
};

TEST_P(TaskScreenBar, OffersItsButtonsByRoleStatusAndPrinter)
{
    const BarCase &row = GetParam();
    // Replaces the administrator signed in by the fixture's constructor, and must come before the
    // page opens so that the page is built for this role.
    signIn(row.role);
    // The printer list stays empty, so "p1" matches no loaded printer. The id on the task is by
    // itself enough to withdraw scheduling.
    TaskScreen *page = open(pageTask(row.status, row.withPrinter ? tk::Json{{"printerId", "p1"}} : tk::Json::object()));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(barButton(page, "advanceStage") != nullptr, row.advance);
    EXPECT_EQ(barButton(page, "schedulePrint") != nullptr, row.schedule);
    // The bar shows when at least one button is offered and disappears when neither is, as for a
    // completed task.
    EXPECT_EQ(page->bottomBar()->isVisibleTo(page), row.advance || row.schedule);
    // The card is looked up by existence, not visibility, because the production tab has not been
    // selected here. It follows the same condition as the schedule button.
    const bool cardShown = tabPageOf(page, TaskScreen::Tab::production)->findChild<TaskScheduleCard *>() != nullptr;
    EXPECT_EQ(cardShown, row.schedule);
}

// The last two rows differ in the printer alone: an administrator on clientApproved gets both
// buttons without one, and loses scheduling with one. The production role on the same status may
// schedule but not advance.
INSTANTIATE_TEST_SUITE_P(
    TaskPage, TaskScreenBar,
    testing::Values(BarCase{"admin_designing", "admin", "designing", false, true, false},
                    BarCase{"admin_completed", "admin", "completed", false, false, false},
                    BarCase{"admin_blocked", "admin", "blocked", false, false, false},
                    BarCase{"production_designing", "production", "designing", false, false, false},
                    BarCase{"production_client_approved", "production", "clientApproved", false, false, true},
                    BarCase{"admin_client_approved", "admin", "clientApproved", false, true, true},
                    BarCase{"admin_client_approved_on_a_printer", "admin", "clientApproved", true, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TaskScreenTest, AdvanceOnPendingRevisionOrPausedSendsNothing)
{
    // These statuses do offer the button, yet pressing it neither sends a move nor opens the print
    // job panel.
    for (const char *status : {"pending", "revision", "paused"}) {
        TaskScreen *page = open(pageTask(status));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(barButton(page, "advanceStage"), nullptr) << status;
        barButton(page, "advanceStage")->click();
        // A wrongly sent move would need time to arrive, so a full round trip to the server passes
        // before its absence is checked.
        ASSERT_TRUE(fixture.transport.roundTrip());
        EXPECT_TRUE(movesSent().isEmpty()) << status;
        EXPECT_TRUE(fixture.window.findChildren<StartPrintJobPanel *>().isEmpty());
        fixture.navigator->pop();
    }
}

TEST_F(TaskScreenTest, AdvanceOnClientApprovedMovesTheTaskToWaitingPrinting)
{
    server().route("PUT", kTaskPageMovePath, ScriptedReply::json(200, "{}"));
    TaskScreen *page = open(pageTask("clientApproved"));
    ASSERT_NE(page, nullptr);
    barButton(page, "advanceStage")->click();
    // The request is recorded when it reaches the server, which can be before the page has handled
    // the reply; the pill therefore gets a wait of its own below.
    ASSERT_TRUE(oz::test::waitUntil([this] { return movesSent().size() == 1; }, 5000));
    // The whole body is compared, so an additional or missing field fails too.
    EXPECT_EQ(movesSent().front(), (tk::Json{{"newStatus", "waitingPrinting"}, {"isStageForward", true}}));
    EXPECT_TRUE(oz::test::waitUntil([page] { return page->statusPill()->text() == QStringLiteral("WaitingPrinting"); }, 5000))
        << page->statusPill()->text().toStdString();
}

TEST_F(TaskScreenTest, AdvanceOnWaitingPrintingOpensThePrintJobPanel)
{
    TaskScreen *page = open(pageTask("waitingPrinting"));
    ASSERT_NE(page, nullptr);
    barButton(page, "advanceStage")->click();
    // At this stage advancing asks for print job details first, so the panel opens and no move is
    // sent by the click.
    EXPECT_TRUE(oz::test::waitUntil([this] { return !fixture.window.findChildren<StartPrintJobPanel *>().isEmpty(); }, 5000));
    EXPECT_TRUE(movesSent().isEmpty());
}

TEST_F(TaskScreenTest, ARefusedMoveSaysWhyAndASecondTapMeanwhileSendsNothing)
{
    // The message in the refusal's body becomes the toast's subtitle, under the page's own title.
    server().route("PUT", kTaskPageMovePath, ScriptedReply::json(400, R"({"message":"No"})"));
    TaskScreen *page = open(pageTask("clientApproved"));
    ASSERT_NE(page, nullptr);
    barButton(page, "advanceStage")->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Couldn’t move the task"); }, 5000));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("No"));
    // After the refusal the page still shows the old stage and the button works again, so the user
    // can retry.
    EXPECT_EQ(page->statusPill()->text(), QStringLiteral("ClientApproved"));
    EXPECT_TRUE(barButton(page, "advanceStage")->isEnabled());

    // A server that never answers keeps the second move in flight, which holds the page in its
    // busy state for the checks below.
    server().route("PUT", kTaskPageMovePath, ScriptedReply::silent());
    barButton(page, "advanceStage")->click();
    // The refused move is still in the log, so the retry makes two.
    ASSERT_TRUE(oz::test::waitUntil([this] { return movesSent().size() == 2; }, 5000));
    EXPECT_FALSE(barButton(page, "advanceStage")->isEnabled());
    // click() on a disabled button does nothing; the count must still be two after a round trip.
    barButton(page, "advanceStage")->click();
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(movesSent().size(), 2);
}

TEST_F(TaskScreenTest, ConfirmingADotAheadMovesTheTaskToItsStage)
{
    server().route("PUT", kTaskPageMovePath, ScriptedReply::json(200, "{}"));
    // From printingCompleted, dot 0 lies behind and dot 2, Finishing, lies ahead, so one page
    // covers both the ignored and the accepted tap.
    TaskScreen *page = open(pageTask("printingCompleted"));
    ASSERT_NE(page, nullptr);
    // A dot behind the task's stage asks nothing: every move from here goes forward.
    QTest::mouseClick(page->track(), Qt::LeftButton, {}, page->track()->dotRect(0).center());
    // The absence of a dialog means something only once pending events have run.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(fixture.window.findChild<QWidget *>(QStringLiteral("confirmDialog")), nullptr);
    QTest::mouseClick(page->track(), Qt::LeftButton, {}, page->track()->dotRect(2).center());
    QWidget *dialog = nullptr;
    // The wait also stores the dialog it finds, for the checks that follow.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (dialog = fixture.window.findChild<QWidget *>(QStringLiteral("confirmDialog"))) != nullptr; }, 5000));
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("message"))->text(), QStringLiteral("Change status to \"Finishing\"?"));
    auto *confirm = dialog->findChild<RoleButton *>(QStringLiteral("confirmButton"));
    EXPECT_EQ(confirm->look().fill, QColor(0xFF8B5CF6)) << "the stage's own colour";
    confirm->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return movesSent().size() == 1; }, 5000));
    EXPECT_EQ(movesSent().front()["newStatus"], "finishing");
}

TEST_F(TaskScreenTest, TheDotsAreNoOneButAnAdministratorsToChoose)
{
    // Signing in again before opening replaces the fixture's administrator.
    signIn("production");
    TaskScreen *page = open(pageTask("designing"));
    ASSERT_NE(page, nullptr);
    // The track's own answer is checked first, then a real click on the same dot, which an
    // administrator could use to bring up the question.
    EXPECT_FALSE(page->track()->takesTap(2));
    QTest::mouseClick(page->track(), Qt::LeftButton, {}, page->track()->dotRect(2).center());
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(fixture.window.findChild<QWidget *>(QStringLiteral("confirmDialog")), nullptr);
}

TEST_F(TaskScreenTest, KeyDatesShowTheirBadgesAndAnEmptyCardWithoutDates)
{
    const DateTime now = DateTime::now();
    // Due 48 hours from now, slightly less by the time the page is built, and still "Due Soon".
    // The badge appears although the task is completed.
    TaskScreen *page = open(pageTask("completed", {{"dueDate", (now + 48h).toIso8601()}}));
    ASSERT_NE(page, nullptr);
    QWidget *overview = tabPageOf(page, TaskScreen::Tab::overview);
    const auto *due = overview->findChild<QWidget *>(QStringLiteral("dueDate"));
    ASSERT_NE(due, nullptr);
    ASSERT_NE(due->findChild<TaskPageTag *>(QStringLiteral("badge")), nullptr);
    EXPECT_EQ(due->findChild<TaskPageTag *>(QStringLiteral("badge"))->text(), QStringLiteral("Due Soon"));
    fixture.navigator->pop();

    page = open(pageTask("designing"));
    ASSERT_NE(page, nullptr);
    overview = tabPageOf(page, TaskScreen::Tab::overview);
    // Without dates the card stays and its rows are left out, whereas the description card is
    // dropped altogether.
    ASSERT_NE(overview->findChild<QWidget *>(QStringLiteral("keyDatesCard")), nullptr);
    EXPECT_EQ(overview->findChild<QWidget *>(QStringLiteral("dueDate")), nullptr);
    EXPECT_EQ(overview->findChild<QWidget *>(QStringLiteral("lastUpdated")), nullptr);
    EXPECT_EQ(overview->findChild<QWidget *>(QStringLiteral("descriptionCard")), nullptr);
}

TEST_F(TaskScreenTest, ProductionShowsItsFiguresAnUnknownPrinterAndCopiesTheBarcode)
{
    // The list has p1 while the task names p9, so the page cannot match its printer and shows the
    // noPrinter widget.
    printers = tk::Json::array({printerJson("p1")});
    const DateTime start = *DateTime::parse("2026-03-05T09:00:00Z");
    // The fields cover the fallbacks: a duration of 0 shows as a dash, absent runs show as 1, and
    // the quantity text "12" is shown with one decimal as 12.0. The 65 minutes between the actual
    // start and end become "1h 5m".
    TaskScreen *page = open(pageTask("designing", {{"printerId", "p9"}, {"productionDuration", 0}, {"productionQuantity", "12"},
                                                   {"stockTransaction", {{"barcode", "TX-00042"}}}, {"actualProductionStartTime", start.toIso8601()},
                                                   {"actualProductionEndTime", (start + 65min).toIso8601()}}));
    ASSERT_NE(page, nullptr);
    page->selectTab(TaskScreen::Tab::production);
    QWidget *production = tabPageOf(page, TaskScreen::Tab::production);
    EXPECT_EQ(rowValue(production, "duration"), QStringLiteral("–"));
    EXPECT_EQ(rowValue(production, "runs"), QStringLiteral("1"));
    EXPECT_EQ(rowValue(production, "quantity"), QStringLiteral("12.0"));
    EXPECT_EQ(rowValue(production, "totalDuration"), QStringLiteral("1h 5m"));
    EXPECT_EQ(rowValue(production, "started"), QStringLiteral("Mar 05, 2026 · 09:00"));
    EXPECT_NE(production->findChild<QWidget *>(QStringLiteral("noPrinter")), nullptr);
    EXPECT_NE(production->findChild<QWidget *>(QStringLiteral("deprecationBanner")), nullptr);

    auto *barcode = production->findChild<QWidget *>(QStringLiteral("barcode"));
    ASSERT_NE(barcode, nullptr);
    barcode->findChild<QAbstractButton *>(QStringLiteral("copy"))->click();
    // Clipboard and toast are read straight after the click with no wait, so the copy handler has
    // to do both before it returns.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("TX-00042"));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Copied to clipboard"));
}

TEST_F(TaskScreenTest, APrintingTaskOnAKnownPrinterShowsItAndNoWarning)
{
    printers = tk::Json::array({withFields(printerJson("p1", "active", 7), {{"name", "Latex 800"}, {"location", "Hall B"}})});
    TaskScreen *page = open(pageTask("printing", {{"printerId", "p1"}}));
    ASSERT_NE(page, nullptr);
    // The rows are read without selecting the tab, so its content has to exist while the overview
    // is showing.
    QWidget *production = tabPageOf(page, TaskScreen::Tab::production);
    EXPECT_EQ(rowValue(production, "printerName"), QStringLiteral("Latex 800"));
    EXPECT_EQ(rowValue(production, "section"), QStringLiteral("Hall B"));
    EXPECT_EQ(production->findChild<QWidget *>(QStringLiteral("deprecationBanner")), nullptr);
}

TEST_F(TaskScreenTest, ActivityShowsItsEmptyState)
{
    TaskScreen *page = open(pageTask("designing"));
    ASSERT_NE(page, nullptr);
    const auto *empty = tabPageOf(page, TaskScreen::Tab::activity)->findChild<QWidget *>(QStringLiteral("activityEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->findChild<QLabel *>(QStringLiteral("text"))->text(), QStringLiteral("No Activity Yet"));
}

TEST_F(TaskScreenTest, ATaskTheHolderLacksIsFetchedAndOneTheServerLacksSaysSo)
{
    // openPage() is used without loading the holder, so the page finds no task 7 there and fetches
    // it by id.
    server().route("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(200, bodyOf(pageTask("finishing"))));
    server().route("GET", QStringLiteral("/tasks/9"), ScriptedReply::json(204, ""));
    TaskScreen *fetched = openPage(7);
    ASSERT_NE(fetched, nullptr);
    ASSERT_TRUE(oz::test::waitUntil([fetched] { return fetched->face() == TaskScreen::Face::shown; }, 5000));
    EXPECT_EQ(fetched->statusPill()->text(), QStringLiteral("Finishing"));

    // Opened on top of page 7, so the back button must leave the admin page and the first task
    // page on the stack.
    TaskScreen *missing = openPage(9);
    ASSERT_NE(missing, nullptr);
    ASSERT_TRUE(oz::test::waitUntil([missing] { return missing->face() == TaskScreen::Face::missing; }, 5000));
    EXPECT_EQ(missing->findChild<QLabel *>(QStringLiteral("missingText"))->text(), QStringLiteral("This task no longer exists"));
    missing->findChild<QAbstractButton *>(QStringLiteral("back"))->click();
    EXPECT_TRUE(fixture.waitForRoutes({routes::kAdmin, routes::kTask}));
}

TEST_F(TaskScreenTest, AFetchedTaskStaysWhenTheHolderLoadsAListWithoutIt)
{
    // The list stays empty while this single-task route knows task 7, so the page's task comes
    // from the fetch alone.
    server().route("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(200, bodyOf(pageTask("finishing"))));
    TaskScreen *page = openPage(7);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->face() == TaskScreen::Face::shown; }, 5000));

    // Loads an empty list into the holder after the fetch. The page must not take the absence of
    // task 7 from that list as its removal.
    waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    // Gives the page the chance to react to the new list; without it the checks could pass before
    // the change arrives.
    ASSERT_TRUE(runUntilIdle());

    EXPECT_EQ(page->face(), TaskScreen::Face::shown);
    EXPECT_EQ(page->statusPill()->text(), QStringLiteral("Finishing"));
}

TEST_F(TaskScreenTest, AFailedFetchSaysWhyUnderTheBackControl)
{
    // A server error ends on the same face as a missing task, but the text tells them apart: this
    // one says loading failed, not that the task is gone.
    server().route("GET", QStringLiteral("/tasks/9"), ScriptedReply::json(500, "down"));
    TaskScreen *page = openPage(9);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->face() == TaskScreen::Face::missing; }, 5000));
    // Just the start is compared, because the reason follows it.
    EXPECT_TRUE(page->findChild<QLabel *>(QStringLiteral("missingText"))->text().startsWith(QStringLiteral("Couldn’t load this task")));
    EXPECT_FALSE(page->moreActions()->isVisibleTo(page));
}

} // namespace
} // namespace oz::test
