/*
 * Runs OverviewPage against a scripted server and checks which state it shows, which view the
 * reply leads to and how often the server is asked. Replies are scripted before a page opens,
 * because opening it sends the request, and the tests then wait for a state before they look at
 * its widgets. The request count is the main evidence: a kept answer, half a pull or a new width
 * must leave it alone, while a retry, a full pull or the Refresh key adds one. Further tests check
 * the header texts under a fixed clock and take snapshots in the light and dark looks.
 */
#include "screens/shell/overview/overview_page.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_error_state.h"
#include "components/pull_to_refresh.h"
#include "components/role_button.h"
#include "components/screen_placeholder.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time.h"

#include <toolkit/async/fake_clock.h>
#include "screens/shell/overview/overview_header.h"
#include "screens/shell/overview/overview_header_text.h"
#include "screens/shell/overview/minimal/minimal_overview_view.h"
#include "screens/shell/overview/overview_loading.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace oz::test {
namespace {

// Pages are built on `container`, so they must go before it does. Test locals are destroyed ahead
// of the fixture's members, which gives that order. Two pages opened in one test share the
// container and with it the kept answer.
class OverviewPageTest : public testing::Test
{
protected:
    // Returns right after show() without waiting, so a caller can still see the loading state, and
    // must call settles() before it looks for content.
    std::unique_ptr<OverviewPage> openPage(int width = 1100, int height = 700)
    {
        auto page = std::make_unique<OverviewPage>(container.ref(), ScreenTheme{});
        page->resize(width, height);
        page->show();
        return page;
    }

    // The page at `width` once an admin's overview shows.
    std::unique_ptr<OverviewPage> openAdminOverview(int width)
    {
        // A route answers repeated requests to this path, which the tests that refresh later rely
        // on; enqueue supplies one reply at a time.
        fixture.server.route("GET", "/dashboard/overview",
                             ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
        auto page = openPage(width, 720);
        // EXPECT, because the ASSERT macros return without a value and can't be used in a function
        // that returns a page. A failure here is recorded and the test goes on with the page as it
        // is.
        EXPECT_TRUE(settles(*page, OverviewPage::Shown::content));
        return page;
    }

    static bool settles(const OverviewPage &page, OverviewPage::Shown shown)
    {
        // Gives false if the state hasn't come in time, so callers assert on it before they use
        // widgets of that state.
        return oz::test::waitUntil([&page, shown] { return page.shown() == shown; }, 5000);
    }

    TransportFixture fixture;
    tk::ProviderContainer container;
};

TEST_F(OverviewPageTest, ARoleWithoutItsSectionHasNoDashboard)
{
    // The role is given but its "admin" section is left out, which must lead to the empty state
    // and not to an error.
    fixture.server.route("GET", "/dashboard/overview",
                         ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    auto page = openPage();
    // Read before the test waits on the event loop, so the reply can't have been handled yet.
    EXPECT_EQ(page->shown(), OverviewPage::Shown::loading);
    EXPECT_TRUE(page->findChild<OverviewLoading *>());
    ASSERT_TRUE(settles(*page, OverviewPage::Shown::content));
    const auto *empty = page->findChild<EmptyState *>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->title(), "No dashboard configured");
    EXPECT_EQ(empty->message(), "This role doesn't have an overview set up yet");
    EXPECT_EQ(fixture.server.requests().constFirst().path, "/dashboard/overview");
}

TEST_F(OverviewPageTest, TheSectionOfTheReplyIsShownUnderTheHeader)
{
    // The section for reception is keyed "minimal", not by the name of the role.
    fixture.server.route("GET", "/dashboard/overview",
                         ScriptedReply::json(200, R"({"role":"reception","generatedAt":"2026-06-10T13:05:00.000Z",)"
                                                  R"("minimal":{"myTasks":[],"unreadThreadTasks":[],"myProjects":[]}})"));
    auto page = openPage();
    ASSERT_TRUE(settles(*page, OverviewPage::Shown::content));
    EXPECT_TRUE(page->findChild<MinimalOverviewView *>());
    EXPECT_FALSE(page->findChild<ScreenPlaceholder *>());
    const auto *header = page->findChild<OverviewHeader *>();
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->title().endsWith(" · Overview")) << header->title().toStdString();
    EXPECT_EQ(header->subtitle(), "Updated 9:05 AM") << "13:05 UTC in the test zone";
}

TEST_F(OverviewPageTest, EachSectionHasItsOwnView)
{
    struct Case {
        const char *role;
        const char *section; // the role's section as the smallest answer the server may send
        const char *view;
    };
    // The inner objects are empty on purpose: every list or number missing from them must be
    // tolerated by the parser, and the view must still be built.
    const Case cases[] = {
        {"admin", R"("admin":{"pipeline":{},"printers":{},"materials":{},"team":{}})", "adminOverviewView"},
        {"design", R"("design":{"myQueue":{},"handoff":{},"attention":{},"messages":{}})", "designOverviewView"},
        {"production", R"("production":{"printers":{},"productionQueue":{},"logistics":{},"attention":{}})", "productionOverviewView"},
        {"accounts", R"("accounts":{"invoices":{},"payments":{},"quotations":{}})", "accountsOverviewView"},
        {"reception", R"("minimal":{})", "minimalOverviewView"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.role);
        // Each case needs its own container. With a shared one the second page would show the
        // first role's kept overview and leave its own reply unused. Being declared before the
        // page, it also outlives it.
        tk::ProviderContainer session;
        fixture.server.enqueue(ScriptedReply::json(
            200, QStringLiteral(R"({"role":"%1","generatedAt":"2026-06-10T13:05:00.000Z",%2})").arg(c.role, c.section).toUtf8()));
        OverviewPage page(session.ref(), ScreenTheme{});
        page.resize(1100, 700);
        page.show();
        ASSERT_TRUE(settles(page, OverviewPage::Shown::content));
        EXPECT_TRUE(page.findChild<QWidget *>(QLatin1String(c.view)));
    }
}

TEST_F(OverviewPageTest, RetryKeepsTheErrorUntilTheNewAnswerArrives)
{
    fixture.server.enqueue(ScriptedReply::json(500, "{}"));
    auto page = openPage();
    ASSERT_TRUE(settles(*page, OverviewPage::Shown::error));
    auto *error = page->findChild<DashErrorState *>();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message().startsWith("Dashboard overview error: ")) << error->message().toStdString();

    // The delay holds the second answer back for 300 ms, which leaves time to see that the error
    // is still up while the request is under way.
    ScriptedReply slow = ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})");
    slow.delay = std::chrono::milliseconds(300);
    fixture.server.enqueue(slow);
    QTest::mouseClick(error->retryButton(), Qt::LeftButton);
    // Waiting until the server has the request proves that the click started one; otherwise the
    // error below might be showing simply because nothing had happened.
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.server.requestCount() == 2; }, 5000));
    EXPECT_EQ(page->shown(), OverviewPage::Shown::error) << "the error stays while the new request runs";
    EXPECT_TRUE(page->findChild<DashErrorState *>());
    ASSERT_TRUE(settles(*page, OverviewPage::Shown::content));
    // This is still the pointer from before the retry, so the check relies on the page hiding the
    // error widget and keeping it alive at this point.
    EXPECT_FALSE(error->isVisible()) << "the content in its place";
}

TEST_F(OverviewPageTest, ComingBackShowsTheKeptOverviewWithoutARequest)
{
    fixture.server.route("GET", "/dashboard/overview",
                         ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    {
        // The inner scope destroys the first page, so the second can get its content only from
        // what the container has kept.
        auto first = openPage();
        ASSERT_TRUE(settles(*first, OverviewPage::Shown::content));
    }
    auto again = openPage();
    EXPECT_EQ(again->shown(), OverviewPage::Shown::content) << "at once, from the kept answer";
    // The round trip comes before the count, so that a request sent by the second page would have
    // had time to be counted.
    ASSERT_TRUE(fixture.roundTrip());
    EXPECT_EQ(fixture.server.requestCount(), 1);
}

// Qt gives wheel angles in eighths of a degree, so a usual notch of 15 degrees is 120. Positive
// values scroll up, which at the top of the page becomes a pull; negative ones scroll down.
// sendEvent delivers at once, so the caller can check the result on the next line.
void overviewWheel(QWidget *viewport, int eighths)
{
    const QPointF at(200, 40);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// Follows Qt's rules for mouse events: the first button argument is the one that caused the event,
// which is none for a move, and the second is the set still held afterwards, which is empty on
// release. A drag handler that looks at the held buttons needs both to be right.
void overviewMouse(QWidget *viewport, QEvent::Type type, qreal y)
{
    const QPointF at(200, y);
    QMouseEvent mouse(type, at, viewport->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &mouse);
}

TEST_F(OverviewPageTest, PullingAtTheTopAsksAgainAndKeepsTheOverviewMeanwhile)
{
    // The pull's spring-back runs on this clock, so time passes only where the test advances it
    // and a slow machine can't close a pull between two notches.
    tk::FakeClock clock(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 9}).toQDateTime());
    ScriptedReply reply = ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})");
    // Keeps each refresh unanswered for a while, so that the test can see the old overview still
    // standing.
    reply.delay = std::chrono::milliseconds(200);
    fixture.server.route("GET", "/dashboard/overview", reply);
    auto page = openPage();
    ASSERT_TRUE(settles(*page, OverviewPage::Shown::content));
    // Each new overview is rendered into the same content, scroll area and all.
    QAbstractScrollArea *scroll = nullptr;
    PullToRefresh *pull = nullptr;
    QWidget *viewport = nullptr;
    // Sets the three outer pointers afresh and reports whether they can be used. It has to succeed
    // before any of them is dereferenced.
    const auto findArea = [&] {
        scroll = page->findChild<QAbstractScrollArea *>(QStringLiteral("overviewScroll"));
        pull = page->findChild<PullToRefresh *>();
        viewport = scroll ? scroll->viewport() : nullptr;
        return scroll && pull && scroll->isVisible();
    };
    // Waits for the given total of requests, lets pending work finish and then checks that the
    // body is the same widget as before. The total must match exactly, so an extra request that
    // arrived earlier makes the wait run out. The caller has to take `before` ahead of the
    // gesture.
    const auto refreshedOnce = [&](int requests, QWidget *before) {
        return oz::test::waitUntil([&] { return fixture.server.requestCount() == requests && findArea(); }, 5000) &&
               runUntilIdle() && page->body() == before && page->shown() == OverviewPage::Shown::content;
    };
    ASSERT_TRUE(oz::test::waitUntil(findArea, 5000));

    overviewWheel(viewport, 120);
    EXPECT_EQ(pull->pull(), PullToRefresh::kPullPerNotch) << "the content fits, yet it can be pulled";
    EXPECT_FALSE(snapshot(page.get(), QStringLiteral("overview/pulling-light")).isEmpty());
    // Goes 50 ms past the settle time, so the check doesn't sit on the exact moment the timer is
    // due.
    clock.advance(std::chrono::milliseconds(PullToRefresh::kSettleMs + 50));
    EXPECT_EQ(pull->pull(), 0) << "a resting wheel springs back";
    // The notch down finds nothing to undo, as the pull is already 0, and the notch up then leaves
    // the pull one notch open, short of the trigger.
    overviewWheel(viewport, -120);
    overviewWheel(viewport, 120);
    EXPECT_EQ(fixture.server.requestCount(), 1) << "half a pull asks for nothing";

    QWidget *before = page->body();
    // The clock hasn't moved since the last notch, so that one still counts and this one takes the
    // pull to the trigger. An advance in between would have let it spring back.
    overviewWheel(viewport, 120);
    EXPECT_EQ(pull->pull(), 0) << "the indicator closes at once";
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.server.requestCount() == 2; }, 5000));
    EXPECT_EQ(page->body(), before) << "the overview stays while the new one comes";
    ASSERT_TRUE(refreshedOnce(2, before));

    // A drag of the page: short of the trigger it springs back, far enough it refreshes.
    overviewMouse(viewport, QEvent::MouseButtonPress, 20);
    // The pull is half the distance dragged. With a trigger of 80, say, dragging 80 pulls 40 and
    // releases without a refresh, while the longer drag below, 2 * 80 + 10 = 170, pulls 85 and
    // passes it.
    overviewMouse(viewport, QEvent::MouseMove, 20 + PullToRefresh::kTrigger);
    EXPECT_EQ(pull->pull(), PullToRefresh::kTrigger / 2) << "the pull follows the pointer against a spring";
    overviewMouse(viewport, QEvent::MouseButtonRelease, 20 + PullToRefresh::kTrigger);
    EXPECT_EQ(pull->pull(), 0);
    before = page->body();
    overviewMouse(viewport, QEvent::MouseButtonPress, 20);
    overviewMouse(viewport, QEvent::MouseMove, 20 + 2 * PullToRefresh::kTrigger + 10);
    overviewMouse(viewport, QEvent::MouseButtonRelease, 20 + 2 * PullToRefresh::kTrigger + 10);
    ASSERT_TRUE(refreshedOnce(3, before));

    // The keys for Refresh come from the platform, so the test asks for them and presses the
    // first. A platform with none fails here, before front() is called on an empty list.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Refresh);
    ASSERT_FALSE(keys.isEmpty());
    // Qt delivers shortcuts to the active window, so the key is pressed only once activation is
    // confirmed.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    before = page->body();
    QTest::keyClick(scroll, keys.front()[0].key(), keys.front()[0].keyboardModifiers());
    ASSERT_TRUE(refreshedOnce(4, before)) << "the Refresh key";
}

// In a narrow window the page is the phone's Overview tab, which is pulled as the wide page is.
TEST_F(OverviewPageTest, TheNarrowLayoutIsPulledToo)
{
    auto page = openAdminOverview(390);
    auto *scroll = page->findChild<QAbstractScrollArea *>(QStringLiteral("overviewScroll"));
    ASSERT_TRUE(scroll && page->findChild<PullToRefresh *>());
    // Sends as many notches as the trigger needs, rounded up. With 40 per notch and a trigger of
    // 80 the loop runs for 0 and 1 and stops at 2, whatever values the constants take later.
    for (int notch = 0; notch * PullToRefresh::kPullPerNotch < PullToRefresh::kTrigger; ++notch)
        overviewWheel(scroll->viewport(), 120);
    EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.server.requestCount() == 2; }, 5000)) << "a full pull asks again";
}

// The width changes that once left the Refresh key calling a deleted indicator: it now reloads
// the overview once, whatever the width went through.
TEST_F(OverviewPageTest, TheRefreshKeyAfterWidthChangesReloadsOnce)
{
    auto page = openAdminOverview(1280);
    // Going from 1280 to 600, 1280 and 600 switches the layout three times. Events are processed
    // after each step so that every switch really takes place and the sizes don't merge into one
    // change. The last width leaves the page narrow for the key press.
    for (const int width : {600, 1280, 600}) {
        page->resize(width, 720);
        QApplication::processEvents();
    }
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Refresh);
    ASSERT_FALSE(keys.isEmpty());
    // focusWidget() is null when nothing has the focus, and the key then goes to the page itself.
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : page.get();
    QTest::keyClick(focused, keys.front()[0].key(), keys.front()[0].keyboardModifiers());
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.server.requestCount() == 2; }, 5000));
    ASSERT_TRUE(settles(*page, OverviewPage::Shown::content));
    EXPECT_EQ(fixture.server.requestCount(), 2) << "one reload for one key";
}

TEST(OverviewHeaderText, GreetsByTheHourAndNamesTheRole)
{
    struct Row {
        int hour;
        const char *greeting;
    };
    // The hours lie on both sides of each change: morning lasts through 11, afternoon runs from 12
    // through 16, and evening starts at 17.
    for (const Row &row : {Row{0, "Good morning"}, Row{11, "Good morning"}, Row{12, "Good afternoon"}, Row{16, "Good afternoon"},
                           Row{17, "Good evening"}}) {
        // overviewGreeting() takes no argument, so the fake clock is what gives it the hour. Each
        // clock ends with its pass of the loop, before the next one is set up.
        tk::FakeClock clock(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = row.hour}).toQDateTime());
        EXPECT_EQ(overviewGreeting(), row.greeting) << row.hour;
    }
    EXPECT_EQ(overviewRoleLabel(QStringLiteral("Production")), "Production Floor");
    EXPECT_EQ(overviewRoleLabel(QStringLiteral("design")), "Design Queue");
    EXPECT_EQ(overviewRoleLabel(QStringLiteral("viewer")), "Overview");
    // The two awkward hours of a 12-hour clock: 0 is written as 12 AM and 12 as 12 PM.
    EXPECT_EQ(overviewTime(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 0, .minute = 7})), "12:07 AM");
    EXPECT_EQ(overviewTime(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 12, .minute = 30})), "12:30 PM");
    tk::FakeClock clock(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 9}).toQDateTime());
    // Deliberately a different hour from the clock's: the greeting follows the present, 9 in the
    // morning, while "Updated" follows this time, 15:04.
    const DateTime at = DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 15, .minute = 4});
    // The admin line leaves the role out, whereas the design line below carries its label between
    // the greeting and the time.
    EXPECT_EQ(overviewNarrowLine(QStringLiteral("admin"), at), "Good morning · Updated 3:04 PM");
    EXPECT_EQ(overviewNarrowLine(QStringLiteral("design"), at), "Good morning · Design Queue · Updated 3:04 PM");
}

// The parameter is true for the dark look. `look` is the first member, so the look is in force
// before the other members or any page exist, and it is released last.
class OverviewSnapshots : public testing::TestWithParam<bool>
{
protected:
    PlatformLookScope look{GetParam()};
    TransportFixture fixture;
    tk::ProviderContainer container;
};

TEST_F(OverviewPageTest, TheContentFollowsTheWindowsWidthInPlace)
{
    tk::FakeClock clock(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 9}).toQDateTime());
    fixture.server.route("GET", "/dashboard/overview",
                         ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    auto page = openPage();
    ASSERT_TRUE(settles(*page, OverviewPage::Shown::content));
    // Body and header are fetched once and used after every resize, so the test holds only while
    // the page rearranges these widgets and doesn't replace them.
    QWidget *content = page->body();
    const auto *header = page->findChild<OverviewHeader *>();
    struct Width {
        int width;
        bool narrow;
    };
    // Each step flips the layout, and 700 next to 701 pins the limit: 700 is still narrow, 701 is
    // wide.
    for (const Width row : {Width{1100, false}, Width{700, true}, Width{701, false}, Width{390, true}, Width{1280, false}}) {
        SCOPED_TRACE(row.width);
        page->resize(row.width, 700);
        QApplication::processEvents();
        EXPECT_EQ(page->isNarrow(), row.narrow);
        EXPECT_EQ(header->isNarrow(), row.narrow);
        EXPECT_EQ(page->findChildren<PullToRefresh *>().size(), 1) << "one pull-to-refresh and F5 at every width";
        EXPECT_EQ(page->body(), content) << "the same content, rendered again";
    }
    EXPECT_EQ(header->subtitle(), "Updated 9:05 AM");
    EXPECT_EQ(fixture.server.requestCount(), 1);
}

TEST_P(OverviewSnapshots, TheEmptyAndFailedOverviewInLightAndDark)
{
    // The greeting in the header depends on the hour, so a fixed time keeps the snapshots the same
    // from run to run.
    tk::FakeClock clock(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 9}).toQDateTime());
    // The order matters: the first request takes the failure and the retry takes the answer queued
    // after it.
    fixture.server.enqueue(ScriptedReply::json(500, "{}"));
    fixture.server.enqueue(ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    OverviewPage page(container.ref(), ScreenTheme::current());
    page.resize(1000, 520);
    page.show();
    const char *look = GetParam() ? "dark" : "light";
    ASSERT_TRUE(oz::test::waitUntil([&page] { return page.shown() == OverviewPage::Shown::error; }, 5000));
    // Lets pending layout and paint work finish, so the picture shows the settled page.
    QApplication::processEvents();
    EXPECT_FALSE(snapshot(&page, QStringLiteral("overview/error-%1").arg(look)).isEmpty());
    page.retry();
    ASSERT_TRUE(oz::test::waitUntil([&page] { return page.shown() == OverviewPage::Shown::content; }, 5000));
    QApplication::processEvents();
    EXPECT_FALSE(snapshot(&page, QStringLiteral("overview/no-dashboard-%1").arg(look)).isEmpty());
}

TEST_P(OverviewSnapshots, ALiveSwitchOfLookRepaintsThePage)
{
    tk::FakeClock clock(DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 9}).toQDateTime());
    fixture.server.route("GET", "/dashboard/overview",
                         ScriptedReply::json(200, R"({"role":"admin","generatedAt":"2026-06-10T13:05:00.000Z"})"));
    OverviewPage page(container.ref(), ScreenTheme::current());
    page.resize(1000, 520);
    page.show();
    ASSERT_TRUE(oz::test::waitUntil([&page] { return page.shown() == OverviewPage::Shown::content; }, 5000));
    QApplication::processEvents();
    const auto *header = page.findChild<OverviewHeader *>();
    ASSERT_TRUE(header && header->isVisible());
    const QPoint margin(4, 4); // beside the header, where only the page itself paints
    const QColor before = page.grab().toImage().pixelColor(margin);
    EXPECT_EQ(before, ScreenTheme::current()(colours::kPage));

    // Switches the look under a page that is already open. No new answer is fetched, so the page
    // has to take on the new colours by itself.
    look.set(!GetParam());
    const QImage after = page.grab().toImage();
    // current() is asked again after the switch and so gives the new look's colour. The comparison
    // with `before` is needed as well: if both looks had the same page colour, this line would
    // pass without any repaint.
    EXPECT_EQ(after.pixelColor(margin), ScreenTheme::current()(colours::kPage)) << "the page follows the new look";
    EXPECT_NE(after.pixelColor(margin), before);
    EXPECT_FALSE(snapshot(&page, QStringLiteral("overview/switched-to-%1").arg(look.dark() ? "dark" : "light")).isEmpty());
}

// Bool() supplies false and true, so each OverviewSnapshots test runs once light and once dark.
INSTANTIATE_TEST_SUITE_P(Looks, OverviewSnapshots, testing::Bool());

} // namespace
} // namespace oz::test
