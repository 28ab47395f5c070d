// Pictures of the delivery dashboard in both looks, at a phone's 390 × 844 and a desktop's
// 1280 × 720, for a developer to look at: the queue with a card mid-swipe, the done list, both
// empty states, the placeholders, both sheets, and the tabs and a card with the keyboard's focus.
#include "components/dashboard/dash_card_list.h"
#include "screens/delivery_dashboard/delivery_deliver_sheet.h"
#include "screens/delivery_dashboard/delivery_queue_card_delegate.h"
#include "screens/delivery_dashboard/delivery_tab_bar.h"
#include "screens/delivery_dashboard/delivery_top_bar.h"
#include "screens/delivery_dashboard/delivery_user_sheet.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/delivery_dashboard/delivery_dashboard_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::test {
namespace {

// One test parameter. Each TEST_P below runs once for every value in the list at the end of the
// file, so a new look or size needs no new test.
struct DeliveryLook {
    bool dark;
    QSize size;
};

class DeliveryDashboardSnapshots : public DeliveryDashboardTest, public testing::WithParamInterface<DeliveryLook>
{
protected:
    // Pending events are handled first, so queued layout and paint work is done before the picture
    // is taken. The name joins picture, look and width: "done" in the dark look on the phone
    // becomes delivery_dashboard/done_dark_390. Height is not part of it, so two sizes of equal
    // width would share a name.
    void snap(const char *picture)
    {
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("delivery_dashboard/%1_%2_%3")
                                 .arg(QLatin1String(picture), GetParam().dark ? "dark" : "light", QString::number(GetParam().size.width()));
        EXPECT_FALSE(snapshot(&fixture.window, name).isEmpty());
    }

    // Call this before the page opens. It leaves four jobs in "delivery" and two in "delivered",
    // numbers the tests rely on, and calls answer() last, once the lists are complete.
    void fill()
    {
        projects = tk::Json::array({deliveryProjectJson("p1", "Harbour Mall signage", "#8B5CF6")});
        tasks = tk::Json::array({
            deliveryJobJson(7, "delivery", "urgent", "2025-03-12T08:00:00Z"),
            deliveryJobJson(8, "delivery", "high", "2025-03-16T17:00:00Z"),
            deliveryJobJson(9, "delivery", "normal", "2025-03-21T09:00:00Z"),
            deliveryJobJson(10, "delivery", "normal"),
            deliveryJobJson(11, "delivered", "high", "2025-03-14T09:00:00Z"),
            deliveryJobJson(12, "delivered", "normal"),
        });
        tasks[0]["name"] = "Shopfront fascia, 6 m";
        tasks[1]["name"] = "Window vinyl, 3 stores";
        tasks[4]["name"] = "Roller banners";
        // These are positions in the array, not job ids: 1, 3 and 4 are jobs 8, 10 and 11.
        for (int job : {1, 3, 4})
            tasks[job]["project"] = {{"id", "p1"}};
        answer();
    }

    [[nodiscard]] QSize size() const { return GetParam().size; }

    // As a member it lasts for the whole test body. The base class's members are built before it
    // and destroyed after it.
    PlatformLookScope look{GetParam().dark};
};

TEST_P(DeliveryDashboardSnapshots, QueueMidSwipeAndDone)
{
    fill();
    open(size());
    QWidget *viewport = page->queueList()->viewport();
    // visualRect() gives viewport coordinates, which is why the mouse events below go to the
    // viewport and not to the list.
    const QRect card = page->queueList()->visualRect(page->queueList()->model()->index(1, 0));
    const QPoint start = card.topLeft() + QPoint(30, 40);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(20, 0));
    // The button stays down at 70 pixels while the picture is taken; releasing it earlier would
    // end the swipe.
    QTest::mouseMove(viewport, start + QPoint(70, 0));
    snap("queue_mid_swipe");
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(70, 0));
    page->showTab(1);
    settleEntrances();
    // The two rows are the "delivered" jobs 11 and 12 from fill().
    EXPECT_TRUE(oz::test::waitUntil([this] { return page->doneList()->model()->rowCount() == 2; }, 2000));
    snap("done");
}

TEST_P(DeliveryDashboardSnapshots, KeyboardFocus)
{
    fill();
    open(size());
    // Qt gives keyboard focus to a widget only in the active window, so this comes before
    // setFocus().
    fixture.window.activateWindow();
    page->findChild<DeliveryTabBar *>()->setFocus(Qt::TabFocusReason);
    snap("tabs_focused");
    page->queueList()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page->queueList(), Qt::Key_Down);
    settleEntrances();
    snap("card_focused");
}

TEST_P(DeliveryDashboardSnapshots, Placeholders)
{
    // The silent reply must be in place before the page shows and asks for its projects, or the
    // placeholders could give way to real content.
    routes.set("GET", QStringLiteral("/projects"), ScriptedReply::silent());
    show(size());
    // This waits for the request to arrive, not for an answer.
    EXPECT_TRUE(oz::test::waitUntil([this] { return timesAsked("GET", "/projects") == 1; }, 5000));
    snap("skeleton");
}

TEST_P(DeliveryDashboardSnapshots, EmptyStates)
{
    open(size());
    snap("queue_empty");
    page->showTab(1);
    snap("done_empty");
}

TEST_P(DeliveryDashboardSnapshots, Sheets)
{
    // Job 7 is the card clicked in row 0, so confirming its sheet sends the request that this
    // route answers.
    server().route("PUT", QStringLiteral("/tasks/7/progress-stage"), ScriptedReply::json(200, "{}"));
    fill();
    open(size());
    QWidget *viewport = page->queueList()->viewport();
    const QRect card = page->queueList()->visualRect(page->queueList()->model()->index(0, 0));
    // The delegate works out the button's place from the card's rectangle, so the click goes to
    // the viewport at that point.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, DeliveryQueueCardDelegate::deliverButton(card).center().toPoint());
    // A sheet that still carries a graphics effect is not ready for its picture. The assertion
    // also protects the next lines, which use the sheet's pointer.
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownSheet() && !shownSheet()->graphicsEffect(); }, 3000));
    snap("deliver_sheet");
    QTest::mouseClick(shownSheet()->confirmButton(), Qt::LeftButton);
    // Nothing waits between the click and this picture, since the sheet goes away once the save is
    // over.
    snap("deliver_sheet_saving");
    ASSERT_TRUE(oz::test::waitUntil([this] { return !shownSheet(); }, 5000));

    QTest::mouseClick(page->topBar(), Qt::LeftButton, {}, page->topBar()->avatarRect().center());
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.window.findChild<DeliveryUserSheet *>() != nullptr; }, 3000));
    snap("user_sheet");
}

// The suffix, such as dark_390, must be unique for each value, and the two widths differ.
INSTANTIATE_TEST_SUITE_P(DeliveryDashboard, DeliveryDashboardSnapshots,
                         testing::Values(DeliveryLook{false, {390, 844}}, DeliveryLook{true, {390, 844}}, DeliveryLook{false, {1280, 720}},
                                         DeliveryLook{true, {1280, 720}}),
                         [](const auto &info) {
                             return std::string(info.param.dark ? "dark_" : "light_") + std::to_string(info.param.size.width());
                         });

} // namespace
} // namespace oz::test
