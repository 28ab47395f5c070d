/*
 * Drives a task's stage moves through an open detail panel against scripted server replies:
 * advancing, tapping a milestone, moving back from the menu, and wrapping up a print whose billing
 * is cancelled. A test sets the reply for a path, opens task 7, acts by click or direct call,
 * waits for the move to end, then compares the PUT bodies, the toast, the stage and the host's
 * change count. The request log and that count run on through a whole test, across its panels, so
 * later checks include earlier moves unless the count is reset. Routes are set before the action
 * that needs them, and one panel is closed before the next opens.
 */
#include "components/toast/toast_manager.h"
#include "tests/app/screens/task_panel/detail_panel_fixture.h"

#include "components/delayed_tool_tip.h"
#include "screens/task_panel/action_bar.h"
#include "components/role_button.h"
#include "screens/task_panel/milestone_segment.h"
#include "screens/task_panel/milestone_track.h"
#include "screens/task_panel/panel_header.h"
#include "screens/task_panel/stage_back_menu.h"
#include "screens/task_panel/stage_back_row.h"
#include "screens/task_panel/stage_pill.h"
#include "screens/task_panel/status_note.h"
#include "components/stage_table.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/modal_barrier.h>

namespace oz::test {
namespace {

// The move-back menu while it is open over the panel's window.
StageBackMenu *backMenuOver(const DetailPanel *panel)
{
    // The search starts at the window because the menu lies over it rather than inside the panel.
    // It gives null when there is no menu, which the tests use as their sign that it is closed.
    return panel->window()->findChild<StageBackMenu *>();
}

// The menu's card as painted: the widget reaches past it by its shadow's margin.
QRect paintedCard(const StageBackMenu *menu)
{
    // Without taking the margin off all four sides, the position checks below would measure the
    // shadow's edge instead of the visible card.
    const int margin = StageBackMenu::kShadowMargin;
    return menu->geometry().marginsRemoved(QMargins(margin, margin, margin, margin));
}

// The id is part of the path, so the tests here keep to task 7; a move of another task would not
// show up in movesSent().
const QString kProgressPath = QStringLiteral("/tasks/7/progress-stage");

// Adds to the panel fixture the three things these tests compare: the moves the server received,
// how often the host was told of a change, and a toast cleared of earlier text.
class StageMovesTest : public DetailPanelTest
{
protected:
    // Loads the default cache's lane of `status` with task 7 (and 8) in it.
    void loadLane(TaskStatus status, tk::Json tasks)
    {
        // The reply must be in place before the page is asked for. The assertion at the end stops
        // just this helper, not the test that called it, but it still marks the test as failed.
        laneReply = ScriptedReply::json(200, QByteArray::fromStdString(tk::Json{{"tasks", std::move(tasks)}}.dump()));
        waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).loadPage(0, status));
        ASSERT_TRUE(cached(7));
    }
    // Opens task 7, which the server keeps and no lane holds, with a host that counts its changes.
    DetailPanel *openServed(const tk::Json &task, int width = 1280, int height = 720)
    {
        // The GET route matters even though the panel is given its row directly: with the task in
        // no lane, a move first asks the server for it. The route therefore has to agree with the
        // stage the test believes the task is in.
        routes.set("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(200, bodyOf(task)));
        return open(taskRowOf(task), width, height, countingHost());
    }
    [[nodiscard]] DetailPanel::Host countingHost()
    {
        // The callback captures the fixture, so panels opened one after another in a test all add
        // to the same counter.
        return {.onClose = {}, .onTaskChanged = [this] { ++changes; }, .showActionBar = true};
    }
    // Gives the parsed bodies of the PUTs to the progress path, oldest first. Comparing the whole
    // list checks the number of moves as well as their content, so an unwanted second move fails
    // the test too.
    [[nodiscard]] QList<tk::Json> movesSent() const
    {
        QList<tk::Json> sent;
        for (const RecordedRequest &request : requestsTo("PUT", kProgressPath))
            sent << tk::Json::parse(request.body.toStdString());
        return sent;
    }
    // The toast belongs to a shared manager and not to a panel, so text from an earlier step would
    // otherwise be read as the result of the next one.
    static void clearToast() { ToastManager::instance().dismiss(); }

    // Starts at 0 for each test, since the test framework builds a new fixture object per test.
    int changes = 0;
};

// The body a stage move is expected to send. It is compared as parsed JSON, so the order of the
// keys does not matter, but a wrong direction flag does.
tk::Json move(const char *status, bool forward)
{
    return {{"newStatus", status}, {"isStageForward", forward}};
}

TEST_F(StageMovesTest, AdvancingSendsOneMoveShowsUpdatingAndTellsTheHostOnce)
{
    // Two guards are tested here. The second click meets a disabled button, while the direct
    // onAdvanceTask call goes round the button and must be turned away by the panel itself because
    // a move is already running.
    routes.set("PUT", kProgressPath, ScriptedReply::json(200, "{}"));
    DetailPanel *shown = openServed(taskJson(7, "designing"));
    RoleButton *button = shown->actionBar()->primaryButton();
    EXPECT_EQ(button->text(), QStringLiteral("Move to Awaiting Approval"));
    QTest::mouseClick(button, Qt::LeftButton);
    // These checks come straight after the click, with no wait between, so they show that the busy
    // state is set at once and does not depend on the server's reply.
    EXPECT_EQ(shown->header()->stagePill()->label(), QStringLiteral("Updating…"));
    EXPECT_EQ(button->text(), QStringLiteral("Updating stage…"));
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    shown->onAdvanceTask(true);
    ASSERT_TRUE(oz::test::waitUntil([&] { return !shown->isAdvancing(); }, 5000));
    // One more round trip before the log is read, so that a stray second PUT would have been
    // recorded by the time the moves are counted.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(movesSent(), QList<tk::Json>{move("waitingApproval", true)}) << "two quick taps, one move";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shown->header()->stagePill()->label(), QStringLiteral("Awaiting Approval"))
        << "the cache's shown copy of the task takes the accepted move, and the panel follows it";
}

TEST_F(StageMovesTest, PausedReinitializesCompletedHasNoNextStageAndARefusalKeepsTheStage)
{
    // Three panels follow one another in this test. The log and the counter are not reset between
    // them, so the single move and the single change expected later are both the paused task's.
    routes.set("PUT", kProgressPath, ScriptedReply::json(200, "{}"));
    DetailPanel *shown = openServed(taskJson(7, "paused"));
    EXPECT_EQ(shown->actionBar()->primaryButton()->text(), QStringLiteral("Re-initialize task"));
    QTest::mouseClick(shown->actionBar()->primaryButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return !shown->isAdvancing(); }, 5000));
    // Re-initializing sends the task to pending, yet it is marked as a forward move.
    EXPECT_EQ(movesSent(), QList<tk::Json>{move("pending", true)});
    close();

    DetailPanel *done = openServed(taskJson(7, "completed"));
    // Called directly because a completed task's bar shows no primary button to click. The refusal
    // is decided before anything is sent.
    done->onAdvanceTask(true);
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("No next stage from current phase"));
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(movesSent().size(), 1) << "nothing sent for a completed task";
    EXPECT_FALSE(done->isAdvancing());
    close();

    // Setting the same path again replaces the accepting reply. The server's own message must come
    // through as the toast's subtitle, under the panel's fixed title.
    routes.set("PUT", kProgressPath, ScriptedReply::json(400, R"({"message":"No"})"));
    DetailPanel *refused = openServed(taskJson(7, "designing"));
    QTest::mouseClick(refused->actionBar()->primaryButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Couldn’t move the task"); }, 5000));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("No"));
    EXPECT_EQ(refused->task()->status(), TaskStatus::designing);
    EXPECT_FALSE(refused->isAdvancing());
    EXPECT_TRUE(refused->actionBar()->primaryButton()->isEnabled()) << "idle again";
    EXPECT_EQ(changes, 1) << "only the re-initialize told the host";
}

TEST_F(StageMovesTest, AMilestoneTapMovesTheTaskThereAndShowsItsStage)
{
    routes.set("PUT", kProgressPath, ScriptedReply::json(200, "{}"));
    // Unlike the other move tests, the task comes from a loaded lane here, so the test can also
    // check that the cached row takes the new stage.
    loadLane(TaskStatus::finishing, tk::Json::array({taskJson(7, "finishing")}));
    DetailPanel *shown = open(cached(7), 1280, 720, countingHost());
    MilestoneTrack *track = shown->header()->milestoneTrack();
    // Finishing is milestone 2 of the track, counted from 0, so segment 1 lies behind it and
    // segments 3 and 4 lie ahead.
    QTest::mouseClick(track->segment(1), Qt::LeftButton);
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(movesSent().isEmpty()) << "a milestone behind takes no tap";
    QTest::mouseClick(track->segment(3), Qt::LeftButton);
    // Segment 4 would take a tap if the panel were idle, so the false here comes from the running
    // move and not from the segment's place on the track.
    EXPECT_FALSE(track->segment(4)->look().tappable) << "no taps while a move is in flight";
    ASSERT_TRUE(oz::test::waitUntil([&] { return !shown->isAdvancing(); }, 5000));
    EXPECT_EQ(movesSent(), QList<tk::Json>{move("delivery", true)});
    EXPECT_EQ(shown->task()->status(), TaskStatus::delivery) << "the chosen stage shows at once";
    EXPECT_EQ(cached(7)->status(), TaskStatus::delivery) << "the cache's row was replaced where it sits";
    EXPECT_EQ(shown->header()->stagePill()->label(), QStringLiteral("Out for Delivery"));
    EXPECT_EQ(changes, 1);
}

TEST_F(StageMovesTest, ACancelledBillingLocksEveryStageControlButTheWrapUpOfItsPrint)
{
    // The first part runs four ways of moving a stage against two locked tasks. The middle part
    // tries a wrap-up on a task that is not printing, and the last runs the two wrap-ups that a
    // cancelled print still allows.
    struct Case {
        const char *name;
        const char *status;
        QString subtitle;
    };
    // Both tasks get the same title but different advice: a printing task can still be finished or
    // stopped from its bar, while a designing one has to have its billing changed first.
    const std::vector<Case> cases{{"printing", "printing", "Billing is cancelled: finish or stop the print job below."},
                                  {"designing", "designing", "Change the billing status to move this task again."}};
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        DetailPanel *shown = openServed(withFields(taskJson(7, row.status), {{"billingStatus", "cancelled"}}));
        // The panel's methods are called instead of clicking, because the locked bar offers no
        // advance or move-back button. The lock must therefore hold in the panel itself and not
        // just in what it displays.
        const std::vector<std::pair<const char *, std::function<void()>>> controls{
            {"advance", [shown] { shown->onAdvanceTask(true); }},
            {"milestone", [shown] { shown->onAdvanceTask(true, TaskStatus::delivery); }},
            {"menu", [shown] { shown->showStageBackMenu(); }},
            {"move_back", [shown] { shown->stageBackTo(TaskStatus::pending); }},
        };
        for (const auto &[control, act] : controls) {
            SCOPED_TRACE(control);
            // The four controls give the same toast, so without clearing it a control that did
            // nothing would pass on the text left by the one before.
            clearToast();
            act();
            EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Stages are locked"));
            EXPECT_EQ(toastSubtitle(), row.subtitle);
        }
        EXPECT_FALSE(backMenuOver(shown));
        // The last segment is ahead of both tasks and would be tappable on an unlocked one.
        EXPECT_FALSE(shown->header()->milestoneTrack()->segment(5)->look().tappable);
        ASSERT_TRUE(fixture.transport.roundTrip());
        EXPECT_TRUE(movesSent().isEmpty());
        close();
    }

    // Not printing: a wrap-up does nothing and says nothing.
    DetailPanel *locked = openServed(withFields(taskJson(7, "designing"), {{"billingStatus", "cancelled"}}));
    clearToast();
    locked->wrapUpCancelledPrint(TaskStatus::printingCompleted);
    EXPECT_FALSE(locked->isAdvancing());
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(movesSent().isEmpty());
    close();

    routes.set("PUT", kProgressPath, ScriptedReply::json(200, "{}"));
    // The tasks below hold printer pr1, so the path that releases a printer needs a reply as well
    // as the move.
    routes.set("PUT", QStringLiteral("/tasks/7/unassign-printer"), ScriptedReply::json(200, "{}"));
    struct WrapUp {
        const char *name;
        tk::Json sent;
        QString title;
        QString subtitle;
        TaskStatus status;
    };
    // Stopping takes the task from printing back to waitingPrinting, so its flag is false;
    // completing goes on to printingCompleted, so its flag is true.
    const std::vector<WrapUp> wrapUps{
        {"stop", move("waitingPrinting", false), "Print job stopped", "Back to Hand to Printing; billing stays cancelled", TaskStatus::waitingPrinting},
        {"complete", move("printingCompleted", true), "Printing complete", "Off the printer; billing stays cancelled", TaskStatus::printingCompleted},
    };
    for (const WrapUp &row : wrapUps) {
        SCOPED_TRACE(row.name);
        // Reset for each row so that the check for one change counts this wrap-up alone.
        changes = 0;
        DetailPanel *shown = openServed(withFields(taskJson(7, "printing"), {{"billingStatus", "cancelled"}, {"printerId", "pr1"}}));
        ActionBar *bar = shown->actionBar();
        // The cast gives both arms of the conditional the same pointer type.
        QTest::mouseClick(row.status == TaskStatus::waitingPrinting ? static_cast<QWidget *>(bar->stopPrintingButton()) : bar->primaryButton(),
                          Qt::LeftButton);
        EXPECT_FALSE(bar->stopPrintingButton()->isEnabled()) << "both disabled while it runs";
        EXPECT_FALSE(bar->primaryButton()->isEnabled());
        ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == row.title; }, 5000));
        EXPECT_EQ(toastSubtitle(), row.subtitle);
        // The last entry is compared, not the whole list, because the second row's log still holds
        // the first row's move.
        EXPECT_EQ(movesSent().constLast(), row.sent);
        ASSERT_TRUE(oz::test::waitUntil([&] { return !shown->isAdvancing(); }, 5000));
        EXPECT_EQ(shown->task()->status(), row.status);
        EXPECT_EQ(changes, 1);
        close();
    }
}

TEST_F(StageMovesTest, TheMoveBackMenuOpensAboveItsButtonAndAPickMovesTheTaskBack)
{
    // Follows the menu from opening through dismissal to a pick, then has the server refuse a
    // second move back. The window is 1000 wide so that the button sits far enough right for the
    // menu to be pushed inwards.
    routes.set("PUT", kProgressPath, ScriptedReply::json(200, "{}"));
    DetailPanel *shown = openServed(taskJson(7, "completed"), 1000, 720);
    RoleButton *button = shown->actionBar()->moveBackButton();
    ASSERT_EQ(button->text(), QStringLiteral("Move back"));
    QTest::mouseClick(button, Qt::LeftButton);
    StageBackMenu *menu = backMenuOver(shown);
    ASSERT_TRUE(menu);
    // The card is 240 wide, so its left edge is 1000 - 8 - 240 = 752.
    EXPECT_EQ(paintedCard(menu).x(), 752) << "kept 8 inside the window's right edge";
    // The menu's geometry is in the overlay's coordinates, so the button's top is mapped through
    // global ones before the two are compared. QRect::bottom() is the last row inside the
    // rectangle, hence the + 1 to get the true edge, 6 above the button.
    const QPoint buttonTop = fixture.navigator->overlay()->mapFromGlobal(button->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(paintedCard(menu).bottom() + 1, buttonTop.y() - 6);
    // Fourteen stages come before completed, but printing is not offered as a place to go back to,
    // which leaves 13.
    ASSERT_EQ(menu->rows().size(), 13u);
    EXPECT_EQ(menu->rows().front()->label(), QStringLiteral("Installing"));
    EXPECT_EQ(menu->barrier()->options().accessibleName, QStringLiteral("stage-back"));
    // The barrier is fully transparent: it catches taps beside the menu without dimming the page.
    EXPECT_EQ(menu->barrier()->options().color.alpha(), 0);

    // Two taps beside it close it once.
    QTest::mouseClick(menu->barrier(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(menu->barrier(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !backMenuOver(shown); }, 2000));
    // Lets the closing finish before the same button is used again.
    EXPECT_TRUE(runUntilIdle());

    QTest::mouseClick(button, Qt::LeftButton);
    // The first menu is gone by now, so the pointer has to be looked up again and not reused.
    menu = backMenuOver(shown);
    ASSERT_TRUE(menu);
    // The rows run from the latest stage down: Installing is 0, then waiting for installation,
    // delivered, and delivery at 3.
    QTest::mouseClick(menu->rows().at(3), Qt::LeftButton); // Out for Delivery
    EXPECT_FALSE(menu->isOpen());
    ASSERT_TRUE(oz::test::waitUntil([&] { return changes == 1; }, 5000));
    EXPECT_EQ(movesSent(), QList<tk::Json>{move("delivery", false)});
    EXPECT_EQ(shown->task()->status(), TaskStatus::delivery);
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty()) << "a move back says nothing when it worked";

    // No lane holds the task, so the next move asks the server for it first: it has it where the
    // move put it.
    routes.set("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(200, bodyOf(taskJson(7, "delivery"))));
    routes.set("PUT", kProgressPath, ScriptedReply::json(500, R"({"message":"Locked by the server"})"));
    shown->stageBackTo(TaskStatus::pending);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Couldn’t move the task back"); }, 5000));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("Locked by the server"));
    // After the refusal the task keeps the stage of the last accepted move, not pending.
    EXPECT_EQ(shown->task()->status(), TaskStatus::delivery);
}

TEST_F(StageMovesTest, APanelClosedWhileItsMoveBackRunsShowsNothingAndTellsNoHost)
{
    // The 100 ms delay keeps the move in flight while the panel is closed. With an immediate reply
    // the test could not tell a panel that is gone from one that simply finished.
    routes.set("PUT", kProgressPath, ScriptedReply{.status = 200, .body = "{}", .delay = std::chrono::milliseconds(100)});
    routes.set("PUT", QStringLiteral("/tasks/7/unassign-printer"), ScriptedReply::json(200, "{}"));
    DetailPanel *shown = openServed(withFields(taskJson(7, "printingCompleted"), {{"printerId", "pr1"}}));
    clearToast();
    // The task holds a printer, so going back behind printing takes two requests: the move, then
    // the printer's release. Seeing the second one proves that the work carries on after the panel
    // has closed.
    shown->stageBackTo(TaskStatus::waitingPrinting);
    close();
    // The printer is released only once the move went through.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !requestsTo("PUT", QStringLiteral("/tasks/7/unassign-printer")).isEmpty(); }, 5000));
    // The two checks after this expect that nothing happened, so whatever is still queued must run
    // first or they would pass too early.
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
    EXPECT_EQ(changes, 0);
}

TEST_F(StageMovesTest, TheBarAndTheTrackFollowTheTask)
{
    // An empty optional for primary or note means the control is hidden. For moveBackLabel it
    // means that the button is shown with no text, as an icon; where moveBack is false the label
    // is not looked at.
    struct Case {
        const char *name;
        const char *role;
        const char *status;
        bool moveBack;
        std::optional<QString> moveBackLabel;
        std::optional<QString> primary;
        std::optional<QString> note;
    };
    const std::vector<Case> cases{
        {"pending", "admin", "pending", false, std::nullopt, "Move to Designing", std::nullopt},
        {"waiting_approval", "admin", "waitingApproval", true, std::nullopt, "Confirm client approval", std::nullopt},
        {"waiting_printing_admin", "admin", "waitingPrinting", true, "Move back", std::nullopt, "Moves on when a print job starts"},
        {"waiting_printing_member", "member", "waitingPrinting", true, "Move back", std::nullopt, "Design is locked"},
        {"paused", "admin", "paused", false, std::nullopt, "Re-initialize task", std::nullopt},
        {"completed", "admin", "completed", true, "Move back", std::nullopt, "Every phase is done"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // The role is set before the panel opens, since it decides the note: for the same
        // waitingPrinting task an admin reads how it moves on and a member reads that the design
        // is locked.
        signIn(row.role);
        DetailPanel *shown = open(taskRowOf(taskJson(7, row.status)));
        ActionBar *bar = shown->actionBar();
        EXPECT_EQ(!bar->moveBackButton()->isHidden(), row.moveBack);
        if (row.moveBack) {
            EXPECT_EQ(bar->moveBackButton()->text(), row.moveBackLabel.value_or(QString()));
        }
        // A hidden control is turned into an empty optional before its text is read, so leftover
        // text in a hidden widget cannot pass for something the user sees.
        EXPECT_EQ(bar->primaryButton()->isHidden() ? std::nullopt : std::optional(bar->primaryButton()->text()), row.primary);
        EXPECT_EQ(bar->note()->isHidden() ? std::nullopt : std::optional(bar->note()->note().subtitle), row.note);
        close();
    }

    // Paused: Design current, 0.15 filled in the paused stage's colour.
    signIn("admin");
    DetailPanel *paused = open(taskRowOf(taskJson(7, "paused")));
    MilestoneSegment *design = paused->header()->milestoneTrack()->segment(0);
    EXPECT_EQ(design->look().state, SegState::current);
    EXPECT_DOUBLE_EQ(design->look().fill, 0.15);
    EXPECT_EQ(design->trackColour(), stageInfo(TaskStatus::paused).color);
    close();

    // An interactive segment: the click cursor and, after 300 ms on the toolkit's clock, its tip.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    DetailPanel *finishing = open(taskRowOf(taskJson(7, "finishing")));
    MilestoneSegment *delivery = finishing->header()->milestoneTrack()->segment(3);
    EXPECT_EQ(delivery->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(delivery->toolTip(), QStringLiteral("Move to Delivery"));
    // The enter event is sent by hand because no real pointer moves over the widget in a test.
    QEnterEvent enter(QPointF(5, 2), QPointF(5, 2), QPointF(5, 2));
    QCoreApplication::sendEvent(delivery, &enter);
    EXPECT_TRUE(delivery->delayedToolTip()->isPending());
    // 299 ms is one short of the delay and the next millisecond reaches it, so the two steps pin
    // the limit exactly without any real waiting.
    clock.advance(std::chrono::milliseconds(299));
    EXPECT_FALSE(delivery->delayedToolTip()->isShown());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(delivery->delayedToolTip()->isShown());
    // Segment 1 is behind the finishing task and takes no tap, so it keeps the ordinary arrow.
    EXPECT_EQ(finishing->header()->milestoneTrack()->segment(1)->cursor().shape(), Qt::ArrowCursor);
    close();
}

TEST_F(StageMovesTest, SnapshotsOfTheBarTheTrackAndTheMenu)
{
    struct Shot {
        const char *name;
        tk::Json task;
        bool busy;
    };
    // Nine shots in two sizes and two looks make 36 pictures, and the completed task adds the open
    // menu in each of the four combinations, for 40 in all.
    const std::vector<Shot> shots{
        {"pending", taskJson(7, "pending"), false},
        {"waiting_approval", taskJson(7, "waitingApproval"), false},
        {"waiting_printing", taskJson(7, "waitingPrinting"), false},
        {"paused", taskJson(7, "paused"), false},
        {"completed", taskJson(7, "completed"), false},
        {"busy", taskJson(7, "designing"), true},
        {"locked", withFields(taskJson(7, "designing"), {{"billingStatus", "cancelled"}}), false},
        {"wrap_up", withFields(taskJson(7, "printing"), {{"billingStatus", "cancelled"}}), false},
        {"finishing", taskJson(7, "finishing"), false},
    };
    // A move that never ends keeps the busy bar on screen.
    routes.set("GET", QStringLiteral("/tasks/7"), ScriptedReply::silent());
    for (const bool dark : {false, true}) {
        // Made before the panel opens, so the panel is built under that look, and ended with the
        // pass so that the next one starts afresh.
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        // The desktop's 450-point panel beside its page, and a 390-point phone window.
        for (const auto &[width, height, form] : {std::tuple{1280, 720, "450"}, std::tuple{390, 844, "390"}}) {
            for (const Shot &shot : shots) {
                SCOPED_TRACE(shot.name);
                DetailPanel *shown = open(taskRowOf(shot.task), width, height);
                if (shot.busy)
                    QTest::mouseClick(shown->actionBar()->primaryButton(), Qt::LeftButton);
                EXPECT_TRUE(waitForAnimationsToEnd(*shown));
                // On the wide window the panel is pictured alone; on the phone size the whole
                // window is. A file name joins shot, form and look, for example pending_450_light.
                QWidget *pictured = width > 700 ? static_cast<QWidget *>(shown) : &fixture.window;
                EXPECT_FALSE(snapshot(pictured, QStringLiteral("task_panel/stages/%1_%2%3").arg(QString::fromLatin1(shot.name),
                                                                                                 QString::fromLatin1(form), suffix))
                                 .isEmpty());
                if (QString::fromLatin1(shot.name) == QStringLiteral("completed")) {
                    QTest::mouseClick(shown->actionBar()->moveBackButton(), Qt::LeftButton);
                    ASSERT_TRUE(backMenuOver(shown));
                    EXPECT_TRUE(waitForAnimationsToEnd(*backMenuOver(shown)));
                    EXPECT_TRUE(runUntilIdle());
                    // The window is pictured in both sizes here, because the menu is not part of
                    // the panel and would be missing from a picture of the panel.
                    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/stages/menu_%1%2").arg(QString::fromLatin1(form), suffix))
                                     .isEmpty());
                    backMenuOver(shown)->close();
                }
                close();
            }
        }
    }
}

} // namespace
} // namespace oz::test
