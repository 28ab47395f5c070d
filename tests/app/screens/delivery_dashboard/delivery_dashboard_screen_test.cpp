/*
 * Drives the delivery dashboard as a user would, with mouse and key events, against a scripted
 * server. A drag on a queue card that ends far enough opens the deliver sheet; confirming it sends
 * the new stage to the server, after which the job changes lists and the page changes tabs. Other
 * tests cover loading, refreshing, failed answers and signing out. Replies for the first load must
 * be scripted before the page is shown, because showing it starts the requests. The haptics record
 * is shared, so tests clear it just before the step they measure.
 */
#include "components/dashboard/dash_card_list.h"
#include "components/dashboard/dash_error_state.h"
#include "components/pull_to_refresh.h"
#include "components/role_button.h"
#include "core/models/current_user.h"
#include "screens/delivery_dashboard/delivery_deliver_sheet.h"
#include "screens/delivery_dashboard/delivery_empty_state.h"
#include "screens/delivery_dashboard/delivery_queue_card_delegate.h"
#include "screens/delivery_dashboard/delivery_stats_strip.h"
#include "screens/delivery_dashboard/delivery_tab_bar.h"
#include "screens/delivery_dashboard/delivery_top_bar.h"
#include "screens/delivery_dashboard/delivery_user_sheet.h"
#include "tests/app/screens/delivery_dashboard/delivery_dashboard_fixture.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/app/screens/testing/painted_texts.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QListView>

namespace oz::test {
namespace {

// The greeting the top bar paints: the time of day's word, then the user's short name.
QString greetingOn(QWidget *topBar)
{
    // The pieces are joined in painting order, so the expected text need not know how the bar
    // splits the greeting.
    QString greeting;
    for (const tk::PaintedTextProbe::Drawn &text : paintedTexts(topBar))
        greeting += text.whole;
    return greeting;
}

class DeliveryDashboardFlow : public DeliveryDashboardTest
{
protected:
    // The base constructor has already scripted replies from empty lists. A reply holds the body
    // made when it was set, so changing `tasks` has no effect on the server until `answer()` runs
    // again.
    DeliveryDashboardFlow()
    {
        // Job 7 is urgent and was due the day before the clock's date, so it is row 0 of the queue
        // and job 8 is row 1. Job 9 goes to the delivered list.
        tasks = tk::Json::array({deliveryJobJson(7, "delivery", "urgent", "2025-03-14T08:00:00Z"), deliveryJobJson(8, "delivery", "normal"),
                                 deliveryJobJson(9, "delivered", "high")});
        answer();
    }

    // An item view takes its mouse events on the viewport, and `visualRect` answers in the
    // viewport's coordinates, so rectangles and clicks here agree.
    [[nodiscard]] QWidget *viewport() const { return page->queueList()->viewport(); }
    [[nodiscard]] QRect cardRect(int row) const { return page->queueList()->visualRect(page->queueList()->model()->index(row, 0)); }
    // The id must belong to a card in the queue, since the pointer is followed without a check.
    [[nodiscard]] DeliverySwipe &swipeOf(int id) const { return *page->queueCards().swipe(id); }

    // Presses the card at `row` near its left edge, moves to each offset from there in turn and,
    // when told, lets go.
    void drag(int row, const std::vector<int> &offsets, bool release = true)
    {
        // Offsets are measured from this point and are not steps: {20, 50, 40} ends 40 to the
        // right, after going back by 10.
        const QPoint start = cardRect(row).topLeft() + QPoint(30, 40);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, start);
        for (int offset : offsets)
            QTest::mouseMove(viewport(), start + QPoint(offset, 0));
        // Letting go at the last offset adds no movement of its own. `offsets` must not be empty,
        // and with `release` false the caller has to send the release.
        if (release)
            QTest::mouseRelease(viewport(), Qt::LeftButton, {}, start + QPoint(offsets.back(), 0));
    }

    // A timeout is recorded as a failure but does not stop the test, and the result is then null,
    // so callers assert on it before use.
    [[nodiscard]] DeliveryDeliverSheet *waitForSheet() const
    {
        EXPECT_TRUE(oz::test::waitUntil([this] { return shownSheet() != nullptr; }, 3000));
        return shownSheet();
    }

    // Counts routes on the navigator, whereas `shownSheet()` looks for visible widgets. The two
    // can differ for a moment while a sheet comes or goes, so some waits ask for both.
    [[nodiscard]] int sheetsOnScreen() const
    {
        return int(fixture.navigator->routeNames().count(QStringLiteral("deliveryDeliverSheet")));
    }
};

TEST_F(DeliveryDashboardFlow, TasksAndProjectsLoadTogetherWhileThePlaceholdersShow)
{
    // With the projects unanswered the load cannot finish, which holds the page in its loading
    // state for the checks below.
    routes.set("GET", QStringLiteral("/projects"), ScriptedReply::silent());
    show();
    ASSERT_TRUE(oz::test::waitUntil([this] { return timesAsked("GET", "/tasks") == 1 && timesAsked("GET", "/projects") == 1; }, 5000))
        << "the task list does not wait for the projects";
    EXPECT_TRUE(page->isLoading());
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("deliverySkeletonList"))->isVisible());
    for (int tile = 0; tile < 3; ++tile)
        EXPECT_EQ(page->statsStrip()->value(tile), QStringLiteral("–"));
}

// The three tiles count the queue, the urgent jobs in it and the delivered jobs: 2, 1 and 1 for
// jobs 7, 8 and 9.
TEST_F(DeliveryDashboardFlow, TheCountsBadgesAndEmptyStatesFollowTheLists)
{
    open();
    EXPECT_EQ(page->statsStrip()->value(0), QStringLiteral("2"));
    EXPECT_EQ(page->statsStrip()->value(1), QStringLiteral("1"));
    EXPECT_EQ(page->statsStrip()->value(2), QStringLiteral("1"));
    EXPECT_EQ(page->statsStrip()->accent(1), QColor(0xFFEF4444));
    EXPECT_EQ(page->queueList()->model()->rowCount(), 2);
    EXPECT_TRUE(page->queueEmptyState()->isHidden());
    EXPECT_EQ(greetingOn(page->topBar()), QStringLiteral("Morning, Ada L."));
    EXPECT_TRUE(page->topBar()->hasAvatar());

    // With only job 8 left, the first tile falls from 2 to 1, which is what the wait looks for,
    // and the delivered list becomes empty.
    tasks = tk::Json::array({deliveryJobJson(8, "delivery", "normal")});
    answer();
    page->refresh();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->statsStrip()->value(0) == QStringLiteral("1"); }, 5000));
    EXPECT_EQ(page->statsStrip()->value(1), QStringLiteral("0"));
    EXPECT_EQ(page->statsStrip()->accent(1), QColor(0xFF94A3B8)) << "no urgent job: grey";
    // `isHidden` looks at the widget's own flag, so the check holds even while the other tab is in
    // front.
    EXPECT_FALSE(page->doneEmptyState()->isHidden());
    EXPECT_EQ(page->doneEmptyState()->title(), QStringLiteral("Nothing delivered yet"));
}

TEST_F(DeliveryDashboardFlow, WithNobodySignedInTheBarHasNoNameNoAvatarAndNoSheet)
{
    fixture.container.notifier(currentUserProvider).signedOut();
    open();
    EXPECT_EQ(greetingOn(page->topBar()), QStringLiteral("Morning"));
    EXPECT_FALSE(page->topBar()->hasAvatar());
    Haptics::clearRecord();
    page->openUserSheet();
    // The two routes are the page beneath and the dashboard itself.
    EXPECT_EQ(fixture.navigator->depth(), 2) << "no sheet";
    EXPECT_TRUE(Haptics::recorded().empty());
}

TEST_F(DeliveryDashboardFlow, DraggingBackAndForthOverHalfWayClicksOncePerUpwardCrossing)
{
    open();
    Haptics::clearRecord();
    // The moves to 50 pass 45 upwards three times. The button stays down so that the offset can be
    // read before the card springs back.
    drag(0, {20, 50, 40, 50, 40, 50}, false);
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>(3, HapticKind::selectionClick));
    EXPECT_GT(swipeOf(7).offset(), 45);
    // 80 is the press point's 30 plus the last offset of 50, so the card is let go where it was
    // left.
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, cardRect(0).topLeft() + QPoint(80, 40));
    EXPECT_EQ(swipeOf(7).offset(), 0) << "short of the end it springs back";
    EXPECT_EQ(sheetsOnScreen(), 0);
}

TEST_F(DeliveryDashboardFlow, AReleaseAt89SpringsBackAndAt90OpensTheSheetOnce)
{
    open();
    drag(0, {20, 89});
    EXPECT_EQ(swipeOf(7).offset(), 0);
    EXPECT_EQ(sheetsOnScreen(), 0);

    Haptics::clearRecord();
    drag(0, {20, 60, 90, 120});
    DeliveryDeliverSheet *sheet = waitForSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->task()->id(), 7);
    // The swipe gives the first two, at 45 and at 90. The light impact is the extra one that comes
    // with asking for the sheet.
    EXPECT_EQ(Haptics::recorded(), (std::vector<HapticKind>{HapticKind::selectionClick, HapticKind::mediumImpact, HapticKind::lightImpact}));
    // The events go straight to the list's viewport although the sheet is on show, so it is the
    // fired card that has to refuse them. Events are then processed to give a second sheet the
    // chance to appear before the count.
    drag(0, {20, 100});
    QCoreApplication::processEvents();
    EXPECT_EQ(sheetsOnScreen(), 1) << "a fired card asks once";
}

TEST_F(DeliveryDashboardFlow, AfterCancelTheCardSwipesAgainAndItsButtonOpensTheSheet)
{
    open();
    drag(0, {20, 95});
    DeliveryDeliverSheet *sheet = waitForSheet();
    ASSERT_TRUE(sheet);
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    // Waiting for the sheet to go is not enough: a card that is still fired ignores drags, and the
    // next swipe would do nothing.
    ASSERT_TRUE(oz::test::waitUntil([this] { return sheetsOnScreen() == 0 && !swipeOf(7).fired(); }, 3000));

    drag(0, {20, 95});
    ASSERT_TRUE(oz::test::waitUntil([this] { return sheetsOnScreen() == 1; }, 3000)) << "swiped again";
    QTest::mouseClick(shownSheet()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return sheetsOnScreen() == 0; }, 3000));

    // The button has no widget of its own, so its place is worked out by the delegate from the
    // card's rectangle.
    const QPoint button = DeliveryQueueCardDelegate::deliverButton(cardRect(1)).center().toPoint();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, button);
    ASSERT_TRUE(oz::test::waitUntil([this] { return sheetsOnScreen() == 1 && shownSheet(); }, 3000));
    EXPECT_EQ(shownSheet()->task()->id(), 8);
}

TEST_F(DeliveryDashboardFlow, TheKeysSwitchTabsAndMarkTheCurrentCardDelivered)
{
    open();
    DeliveryTabBar *bar = page->findChild<DeliveryTabBar *>();
    ASSERT_NE(bar, nullptr);
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(page->currentTab(), 1);
    EXPECT_EQ(bar->current(), 1);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(page->currentTab(), 0);

    QListView *queue = page->queueList();
    queue->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(queue->hasFocus());
    // Home puts the current card at row 0 whatever it was before, so Down always lands on row 1,
    // job 8.
    QTest::keyClick(queue, Qt::Key_Home);
    QTest::keyClick(queue, Qt::Key_Down);
    ASSERT_EQ(queue->currentIndex().row(), 1);
    QTest::keyClick(queue, Qt::Key_Return);
    DeliveryDeliverSheet *sheet = waitForSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->task()->id(), 8) << "the second card in the queue";
    EXPECT_EQ(sheetsOnScreen(), 1);
}

TEST_F(DeliveryDashboardFlow, ConfirmingMovesTheJobToDeliveredAndShowsDone)
{
    std::optional<RecordedRequest> move;
    // The handler keeps a copy of the request in a local variable, so the body can be examined
    // after the sheet has closed.
    server().route("PUT", QStringLiteral("/tasks/7/progress-stage"), [&move](const RecordedRequest &request) {
        move = request;
        return ScriptedReply::json(200, "{}");
    });
    open();
    drag(0, {20, 95});
    DeliveryDeliverSheet *sheet = waitForSheet();
    ASSERT_TRUE(sheet);
    Haptics::clearRecord();
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    // These are checked directly after the click, before any wait lets the server's answer arrive
    // and end the saving.
    EXPECT_TRUE(sheet->isSaving());
    EXPECT_FALSE(sheet->cancelButton()->isEnabled());
    EXPECT_EQ(sheet->confirmButton()->text(), QStringLiteral("Saving…"));
    ASSERT_TRUE(oz::test::waitUntil([this] { return sheetsOnScreen() == 0 && page->currentTab() == 1; }, 5000));
    ASSERT_TRUE(move);
    EXPECT_EQ(tk::Json::parse(move->body.toStdString())["newStatus"], "delivered");
    // The record was cleared once the sheet was open, so this one impact belongs to the
    // confirmation and not to the swipe.
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::mediumImpact});
    // The scripted task list still has job 7 in delivery, so a reload could not give these counts.
    // They come from the page moving the job itself: 9 and 7 delivered, 8 left in the queue.
    EXPECT_TRUE(oz::test::waitUntil([this] { return page->doneList()->model()->rowCount() == 2; }, 3000));
    EXPECT_EQ(page->queueList()->model()->rowCount(), 1);
    EXPECT_EQ(page->tabBar()->current(), 1);
}

// The toast's title is fixed and its subtitle carries the server's message. The sheet must stay
// usable, with its button's text and state restored, so that the user can try again.
TEST_F(DeliveryDashboardFlow, AFailedDeliveryEndsTheSavingKeepsTheSheetAndSaysWhy)
{
    server().route("PUT", QStringLiteral("/tasks/7/progress-stage"), ScriptedReply::json(500, R"({"message":"Stage locked"})"));
    open();
    drag(0, {20, 95});
    DeliveryDeliverSheet *sheet = waitForSheet();
    ASSERT_TRUE(sheet);
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Could not mark as delivered"));
    EXPECT_TRUE(toastSubtitle().contains(QStringLiteral("Stage locked"))) << toastSubtitle().toStdString();
    EXPECT_FALSE(sheet->isSaving());
    EXPECT_TRUE(sheet->confirmButton()->isEnabled());
    EXPECT_EQ(sheet->confirmButton()->text(), QStringLiteral("Yes, Delivered"));
    EXPECT_EQ(sheetsOnScreen(), 1);
    EXPECT_EQ(page->currentTab(), 0);
}

TEST_F(DeliveryDashboardFlow, APullDuringAPullSendsNothing)
{
    open();
    Haptics::clearRecord();
    ScriptedReply slow = ScriptedReply::json(200, bodyOf(tasks));
    // The delay keeps the first pull under way while the next two calls arrive, one through the
    // page and one through the pull control.
    slow.delay = std::chrono::milliseconds(300);
    routes.set("GET", QStringLiteral("/tasks"), slow);
    page->refresh();
    page->refresh();
    page->queuePull()->refresh();
    ASSERT_TRUE(oz::test::waitUntil([this] { return !page->isRefreshing(); }, 5000));
    EXPECT_EQ(timesAsked("GET", "/tasks"), 2) << "the opening load and one pull";
    EXPECT_EQ(timesAsked("GET", "/projects"), 2);
    // Only the pull that was accepted clicks; the refused ones are silent.
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});
    EXPECT_FALSE(page->isLoading()) << "a pull keeps the tabs";
}

TEST_F(DeliveryDashboardFlow, AFailedPullEndsTheRefreshAndSaysWhy)
{
    open();
    routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(500, R"({"message":"down"})"));
    page->refresh();
    ASSERT_TRUE(oz::test::waitUntil([this] { return !page->isRefreshing(); }, 5000));
    // The toast has its own wait because it need not be up at the moment the refresh ends.
    EXPECT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Could not refresh the deliveries"); }, 5000));
    EXPECT_TRUE(toastSubtitle().contains(QStringLiteral("down"))) << toastSubtitle().toStdString();
    EXPECT_EQ(page->queueList()->model()->rowCount(), 2) << "the lists stay";
}

TEST_F(DeliveryDashboardFlow, AFailedFirstLoadShowsWhyAndTryAgainLoadsAgain)
{
    routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(500, R"({"message":"down"})"));
    // `open()` would not do here: it waits for each job's card to enter, and a failed load has no
    // cards.
    show();
    ASSERT_TRUE(oz::test::waitUntil([this] { return !page->isLoading(); }, 5000));
    ASSERT_TRUE(page->errorState()->isVisible());
    EXPECT_FALSE(page->errorState()->message().isEmpty());
    EXPECT_EQ(page->errorState()->retryButton()->text(), QStringLiteral("Try again"));
    answer();
    QTest::mouseClick(page->errorState()->retryButton(), Qt::LeftButton);
    // `isLoading()` is false before the retry too, so the list's visibility is what shows that the
    // second load succeeded.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !page->isLoading() && page->queueList()->isVisible(); }, 5000));
    EXPECT_EQ(page->queueList()->model()->rowCount(), 2);
}

struct DeliverySignOutCase {
    const char *name;
    int logoutStatus;
};

// Builds on the plain fixture, so both lists are empty; signing out needs no jobs.
class DeliverySignOut : public DeliveryDashboardTest, public testing::WithParamInterface<DeliverySignOutCase>
{
};

// The outcome must be the same whether the server accepts the logout or answers 500: one request
// is sent and the user still reaches the login page.
TEST_P(DeliverySignOut, TheSheetsSignOutPostsLogoutAndLandsOnLoginAlone)
{
    server().route("POST", QStringLiteral("/logout"), ScriptedReply::json(GetParam().logoutStatus, "{}"));
    open();
    Haptics::clearRecord();
    // The avatar is a region of the bar and not a widget, so the click goes to the bar at the
    // avatar's centre.
    QTest::mouseClick(page->topBar(), Qt::LeftButton, {}, page->topBar()->avatarRect().center());
    auto *sheet = fixture.window.findChild<DeliveryUserSheet *>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});
    QTest::mouseClick(sheet->signOutButton(), Qt::LeftButton);
    // The list names the whole stack, so neither the dashboard nor the page beneath may remain
    // under the login page.
    ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin})) << fixture.navigator->routeNames().join(' ').toStdString();
    EXPECT_EQ(timesAsked("POST", "/logout"), 1);
    // The restart forgets the user after its next frame: not in the next test's.
    EXPECT_TRUE(oz::test::waitUntil([] { return !CurrentUser::value(); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(DeliveryDashboard, DeliverySignOut,
                         testing::Values(DeliverySignOutCase{"logout_answers", 200}, DeliverySignOutCase{"logout_fails", 500}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
