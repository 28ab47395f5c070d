/*
 * Drives the viewer's waiting page through a real navigator and window against a scripted server,
 * and checks what a person would see and which requests go out. A test scripts the replies first,
 * opens the page, waits for the organization to replace the placeholders, and then clicks the
 * check button or opens the account sheet. The signed-in user is global state that the fixture
 * sets before a test and clears after it. Where animation or the length of a check matters, a fake
 * clock has to be in place before the page is built; network answers are still awaited in real
 * time.
 */
#include "screens/viewer/viewer_home_screen.h"

#include "components/elided_label.h"
#include "components/haptics.h"
#include "components/stagger_part.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "providers/session_provider.h"
#include "screens/viewer/waiting_badge.h"
#include "screens/viewer/waiting_org_card.h"
#include "screens/viewer/waiting_pill.h"
#include "screens/viewer/waiting_progress_track.h"
#include "screens/viewer/waiting_refresh_button.h"
#include "screens/viewer/waiting_step.h"
#include "screens/viewer/waiting_top_bar.h"
#include "screens/viewer/waiting_top_bar_loading.h"
#include "screens/viewer/waiting_user_sheet.h"
#include "screens/viewer/waiting_welcome_card.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The text of the pill, and the letter of the badge, of that name under `root`: empty when it has none.
QString pillText(const QWidget *root, const char *name)
{
    // Visibility is asked relative to `root`, so this also works on widgets that were never shown
    // in a window, as in the progress track test. A hidden pill reads the same as a missing one.
    const auto *pill = root->findChild<WaitingPill *>(QLatin1String(name));
    return pill && pill->isVisibleTo(root) ? pill->text() : QString();
}
QString badgeLetter(const QWidget *root, const char *name)
{
    const auto *badge = root->findChild<WaitingBadge *>(QLatin1String(name));
    // Unlike `pillText`, this ignores visibility, so a hidden badge still gives its letter.
    return badge ? badge->letter() : QString();
}

// Id, email and organization match the reply built by `sessionWithRole`, so an answer to a role
// check describes the same person and can differ in the role.
User member(const QString &name, const QString &role = QStringLiteral("member"))
{
    return User(std::nullopt, QStringLiteral("mo@print.example"), name, role, QStringLiteral("u7"), QStringLiteral("org1"));
}

// The reply of GET "/users/me" for the fixture's user with `role`.
QByteArray sessionWithRole(const char *role)
{
    return QByteArray(R"({"user":{"id":"u7","name":"Mo Said","role":")") + role +
           R"(","email":"mo@print.example","organization":{"id":"org1"},"createdAt":"2024-01-02T03:04:05.000Z"}})";
}

// Holds a signed-in user, the scripted server and the navigator for a test of the page. The user
// is in place before the test body runs; a test that needs another one, or none, changes it before
// opening the page.
class ViewerHomeFixture : public testing::Test
{
protected:
    ViewerHomeFixture()
    {
        CurrentUser::set(member(QStringLiteral("Mo Said")));
        fixture.transport.storeToken(QStringLiteral("token-1"));
    }
    // The user is static and would otherwise still be set when the next test begins.
    ~ViewerHomeFixture() override { CurrentUser::clear(); }

    void serveOrganization(const QString &name)
    {
        // Has to be called before the page opens, because the page asks for its organization on
        // its own once it is open.
        fixture.transport.server.route("GET", QStringLiteral("/organizations/current"),
                                       ScriptedReply::json(200, organizationJson(QStringLiteral("org1"), name)));
    }

    ViewerHomeScreen *open()
    {
        // The predicate refuses every route, so the whole stack is removed and the viewer page is
        // left as the only entry. Calling this again therefore replaces an earlier page with a new
        // one. The cast gives null if another page ended up on top, which is why callers assert on
        // the result.
        fixture.navigator->pushNamedAndRemoveUntil(routes::kDesktopViewer, [](const QString &) { return false; });
        return dynamic_cast<ViewerHomeScreen *>(fixture.navigator->currentPage());
    }

    // Opened with the organization known.
    ViewerHomeScreen *openLoaded()
    {
        ViewerHomeScreen *screen = open();
        // `ASSERT_TRUE` can't be used here, since it returns without a value and this function
        // returns a pointer. The failure is recorded, the null is passed on, and the test itself
        // stops on it.
        EXPECT_TRUE(screen);
        if (screen) {
            EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->isLoading(); }, 5000));
            // Lets the events queued by the arrived organization run, so that labels and layout
            // are settled before a test reads them.
            QCoreApplication::processEvents();
        }
        return screen;
    }

    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const
    {
        int count = 0;
        // Both comparisons must hold for the bool to add 1. The tests rely on an exact count to
        // show that a second click sent nothing.
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.method == method && request.path == path;
        return count;
    }

    // The role check's question answered with the member's role, so that the page stays.
    void answerChecksAsMember()
    {
        fixture.transport.server.route("GET", QStringLiteral("/users/me"), ScriptedReply::json(200, sessionWithRole("member")));
    }
    // Clicks the check button and waits until its answer has replaced the user: no question is
    // left open when the test ends.
    void checkAndWaitForTheAnswer(ViewerHomeScreen *screen)
    {
        // Read before the click, or a quick answer could already be counted and the wait would
        // never end. The revision is compared instead of the user because an answer with an
        // unchanged role still raises it.
        const int revision = fixture.container.read(currentUserProvider).revision;
        screen->checkButton()->click();
        EXPECT_TRUE(oz::test::waitUntil([&] { return fixture.container.read(currentUserProvider).revision > revision; }, 5000));
    }

    // Null while no sheet is open, which is how the tests tell whether a press opened one.
    [[nodiscard]] QWidget *sheet() const { return fixture.window.findChild<QWidget *>(QStringLiteral("viewerUserSheet")); }

    // A test that drives the animations sets a fake clock before the page is built; it outlives
    // the page, whose timers run on it.
    std::optional<tk::FakeClock> clock;
    ScreenFlowFixture fixture;
};

TEST_F(ViewerHomeFixture, TheOrganizationReplacesThePlaceholdersAndASecondCheckIsIgnored)
{
    serveOrganization(QStringLiteral("Northwind Signs"));
    answerChecksAsMember();
    fixture.window.resize(390, 844);
    ViewerHomeScreen *screen = open();
    ASSERT_TRUE(screen);
    // No events have been processed since the page opened, so the reply can't have been shown yet
    // and the placeholders are still up.
    EXPECT_TRUE(screen->topbarLoading()->isVisibleTo(screen)) << "the bar's placeholders first";
    ASSERT_TRUE(oz::test::waitUntil([screen] { return !screen->isLoading(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen->topbarLoading()->isVisibleTo(screen));
    EXPECT_EQ(shownLabel(screen->orgCard(), "orgCardName"), "Northwind Signs");
    EXPECT_EQ(shownLabel(screen->topbar(), "waitingTopbarOrganization"), "Northwind Signs");
    EXPECT_EQ(pillText(screen->welcomeCard(), "welcomeJoined"), "Joined Northwind Signs");
    EXPECT_EQ(shownLabel(screen->orgCard(), "orgCardEmail"), "mo@print.example");

    // The record is shared by the whole process. Emptying it here makes the later comparison with
    // a single click exact.
    Haptics::clearRecord();
    checkAndWaitForTheAnswer(screen);
    // The answer has arrived, yet the check goes on: it ends by its own duration and not by the
    // reply. That is what makes the next click a second click within a running check.
    EXPECT_TRUE(screen->roleCheck().isRefreshing());
    EXPECT_EQ(screen->checkButton()->text(), "Checking…");
    screen->checkButton()->click();
    EXPECT_TRUE(screen->roleCheck().isRefreshing()) << "the second click changes nothing";
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick}) << "one check, one click";
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/users/me")), 1);
}

TEST_F(ViewerHomeFixture, TheCardsEnterInTurnAndTheCheckTurnsItsIconFor1400Ms)
{
    serveOrganization(QStringLiteral("Northwind Signs"));
    answerChecksAsMember();
    // Placed before `openLoaded`, because the page's timers take their time from the clock that
    // exists when they are built.
    clock.emplace(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    fixture.window.resize(390, 844);
    ViewerHomeScreen *screen = openLoaded();
    ASSERT_TRUE(screen);
    const std::vector<StaggerPart *> &parts = screen->entryParts();
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_DOUBLE_EQ(parts.front()->opacity(), 0.0) << "the clock has not moved";
    // Frames come every 16 ms, so a frame's value stands up to 16 ms behind the clock.
    clock->advance(std::chrono::milliseconds(450));
    // By the existing 16 ms step, the last frame before 450 ms is the one at 448. The first part
    // is therefore a hair short of its end and needs a tolerance, while the last part has not
    // begun and is exactly 0.
    EXPECT_NEAR(parts.front()->opacity(), 1.0, 1e-3) << "the welcome card is in by half the entrance";
    EXPECT_DOUBLE_EQ(parts.back()->opacity(), 0.0) << "sign-out starts at half";
    // This brings the clock to 950 ms. Even a frame 16 ms behind is then past the 900 ms entrance,
    // so the exact values 1 and 0 can be expected.
    clock->advance(std::chrono::milliseconds(500));
    for (const StaggerPart *part : parts) {
        EXPECT_DOUBLE_EQ(part->opacity(), 1.0);
        EXPECT_DOUBLE_EQ(part->slide(), 0.0);
    }

    checkAndWaitForTheAnswer(screen);
    // The icon turns once in 900 ms, so 450 ms is half a turn. The tolerance is one 16 ms frame
    // expressed as a part of that turn.
    clock->advance(std::chrono::milliseconds(450));
    EXPECT_NEAR(screen->iconTurn(), 0.5, 16.0 / 900);
    EXPECT_TRUE(screen->roleCheck().isRefreshing());
    // Now 1450 ms after the click. An icon still turning would stand at 550 of 900 ms, about 0.61,
    // so the 0 below shows that the end of the check stopped it.
    clock->advance(std::chrono::milliseconds(1000));
    EXPECT_FALSE(screen->roleCheck().isRefreshing()) << "the check ended at 1400 ms";
    EXPECT_DOUBLE_EQ(screen->iconTurn(), 0.0) << "the icon is back upright";
    EXPECT_EQ(screen->checkButton()->text(), "Check for role update");
}

TEST_F(ViewerHomeFixture, AFailedRequestKeepsThePlaceholders)
{
    fixture.transport.server.route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    ViewerHomeScreen *screen = open();
    ASSERT_TRUE(screen);
    // Loading never ends in this test, so it can't wait for that as `openLoaded` does. It waits
    // until the server has recorded a request instead.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.transport.server.requests().empty(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->isLoading());
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("viewerPlaceholder"))->isVisibleTo(screen));
    EXPECT_TRUE(screen->topbarLoading()->isVisibleTo(screen));
}

// One user name and what the page makes of it. `name` labels the test, while `userName` is what
// the user is called.
struct NameCase {
    const char *name;
    QString userName;
    QString letter;
    QString greeting;
};

class ViewerHomeNames : public ViewerHomeFixture, public testing::WithParamInterface<NameCase>
{
};

TEST_P(ViewerHomeNames, EveryAvatarShowsTheFirstLetterAndTheWelcomeTheFirstWord)
{
    const NameCase &row = GetParam();
    // Replaces the fixture's user before the page is built, so the page starts out with the name
    // under test.
    CurrentUser::set(member(row.userName));
    serveOrganization(QStringLiteral("Northwind Signs"));
    fixture.window.resize(1280, 720);
    ViewerHomeScreen *screen = openLoaded();
    ASSERT_TRUE(screen);
    EXPECT_EQ(shownLabel(screen->welcomeCard(), "welcomeTitle"), row.greeting);
    EXPECT_EQ(badgeLetter(screen->welcomeCard(), "welcomeAvatar"), row.letter);
    ASSERT_TRUE(screen->topbar()->avatar()->isVisibleTo(screen));
    EXPECT_EQ(screen->topbar()->avatar()->letter(), row.letter);

    QTest::mouseClick(screen->topbar()->avatar(), Qt::LeftButton);
    ASSERT_TRUE(sheet()) << "the avatar opens the account sheet";
    EXPECT_EQ(sheet()->findChild<WaitingBadge *>(QStringLiteral("viewerSheetAvatar"))->letter(), row.letter);
    // The sheet's label holds the name exactly as stored, with its repeated blanks, whereas the
    // greeting takes the first word and the badges the first letter.
    EXPECT_EQ(sheet()->findChild<ElidedLabel *>(QStringLiteral("viewerSheetName"))->text(), row.userName);
}

// The letter is put in upper case but the greeting keeps the word as typed: "jane" gives "J" and
// "Welcome, jane!". Leading blanks are skipped, so "  ola   nord " gives "O" and "Welcome, ola!".
INSTANTIATE_TEST_SUITE_P(
    Viewer, ViewerHomeNames,
    testing::Values(NameCase{"one_word", QStringLiteral("Jane"), QStringLiteral("J"), QStringLiteral("Welcome, Jane!")},
                    NameCase{"one_lower_case_word", QStringLiteral("jane"), QStringLiteral("J"), QStringLiteral("Welcome, jane!")},
                    NameCase{"three_words", QStringLiteral("Mary Ann Lee"), QStringLiteral("M"), QStringLiteral("Welcome, Mary!")},
                    NameCase{"repeated_blanks", QStringLiteral("  ola   nord "), QStringLiteral("O"), QStringLiteral("Welcome, ola!")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ViewerHomeFixture, WithoutAUserNoAvatarOpensAndTheWelcomeGreetsThere)
{
    // Undoes the user set by the fixture's constructor. The token stays, so the organization is
    // still requested and the page loads normally.
    CurrentUser::clear();
    serveOrganization(QStringLiteral("Northwind Signs"));
    ViewerHomeScreen *screen = openLoaded();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->topbar()->avatar()->isVisibleTo(screen));
    EXPECT_EQ(badgeLetter(screen->welcomeCard(), "welcomeAvatar"), "?");
    EXPECT_EQ(shownLabel(screen->welcomeCard(), "welcomeTitle"), "Welcome, there!");
    EXPECT_EQ(shownLabel(screen->orgCard(), "orgCardEmail"), "");
    // With the avatar hidden there is nothing to click, so the method is called directly. Without
    // a user it must add neither a sheet nor a route.
    screen->openUserSheet();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet());
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{routes::kDesktopViewer});
}

TEST_F(ViewerHomeFixture, AnOrganizationWithoutANameShowsTheLetterO)
{
    // The request succeeds here and the name alone is absent, so the page leaves its loading
    // state, unlike after a failed request.
    serveOrganization(QString());
    ViewerHomeScreen *screen = openLoaded();
    ASSERT_TRUE(screen);
    EXPECT_EQ(badgeLetter(screen->orgCard(), "orgCardLetter"), "O");
    screen->openUserSheet();
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->findChild<WaitingBadge *>(QStringLiteral("viewerSheetOrganizationLetter"))->letter(), "O");
}

TEST(WaitingProgressTrackTest, ShowsTheSameFourStepsForEveryone)
{
    // The track gets a theme and nothing about a user or a role, which is why its steps are the
    // same for everybody.
    const WaitingProgressTrack track{ScreenTheme{}};
    struct Expected {
        const char *title;
        StepState state;
        const char *badge;
        bool connector;
    };
    // The last row has no connector because no step follows it, and its empty badge means that no
    // visible pill is found.
    const Expected expected[] = {{"Request sent", StepState::done, "Done", true},
                                 {"Membership approved", StepState::done, "Done", true},
                                 {"Role assignment", StepState::active, "Now", true},
                                 {"You're all set", StepState::upcoming, "", false}};
    // Must stop the test on a mismatch, since the loop below indexes the steps by the length of
    // `expected`.
    ASSERT_EQ(track.steps().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].title);
        const WaitingStep &step = *track.steps()[i];
        EXPECT_EQ(step.content().title, expected[i].title);
        EXPECT_EQ(step.content().state, expected[i].state);
        EXPECT_EQ(pillText(&step, "waitingStepBadge"), expected[i].badge);
        EXPECT_EQ(step.hasConnector(), expected[i].connector);
    }
}

// `repliedRole` is the role the server reports when asked, and `routeAfter` the single route
// expected on the stack once that answer has been handled.
struct CheckCase {
    const char *name;
    const char *repliedRole;
    QString routeAfter;
};

class ViewerHomeCheck : public ViewerHomeFixture, public testing::WithParamInterface<CheckCase>
{
};

TEST_P(ViewerHomeCheck, AsksTheServerOnceAndGoesHomeOnlyForAWorkspaceRole)
{
    const CheckCase &row = GetParam();
    serveOrganization(QStringLiteral("Northwind Signs"));
    fixture.transport.server.route("GET", QStringLiteral("/users/me"), ScriptedReply::json(200, sessionWithRole(row.repliedRole)));
    fixture.transport.server.route("GET", QStringLiteral("/companies"), ScriptedReply::json(200, "[]"));
    clock.emplace(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    ViewerHomeScreen *screen = openLoaded();
    ASSERT_TRUE(screen);
    const int revision = fixture.container.read(currentUserProvider).revision;

    // The second click falls into the running check. The clock stands still until the test moves
    // it, so the check can't run out between the clicks or during the waits below, however long
    // they take.
    screen->checkButton()->click();
    screen->checkButton()->click();
    EXPECT_EQ(screen->checkButton()->text(), "Checking…");
    // For the roles that stay, this route is already the current one and the wait proves nothing
    // about the answer. The wait for a higher revision that follows is what shows the answer was
    // handled.
    ASSERT_TRUE(fixture.waitForRoutes({row.routeAfter})) << fixture.navigator->routeNames().join(' ').toStdString();
    ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.container.read(currentUserProvider).revision > revision; }, 5000))
        << "the answer replaced the user";
    // The replied role is stored as it came, even when it is one like "reviewer" that leads
    // nowhere.
    EXPECT_EQ(fixture.container.read(currentUserProvider).role(), row.repliedRole);
    // `screen` is used again in this branch alone, because going home takes the page off the stack
    // and the pointer may no longer be valid.
    if (row.routeAfter == routes::kDesktopViewer) {
        EXPECT_EQ(screen->checkButton()->text(), "Checking…") << "the answer leaves the check running";
        // One millisecond short of 1400 the button must still show the check, and the next
        // millisecond ends it. This pins the exact length.
        clock->advance(std::chrono::milliseconds(1399));
        EXPECT_EQ(screen->checkButton()->text(), "Checking…");
        clock->advance(std::chrono::milliseconds(1));
        EXPECT_EQ(screen->checkButton()->text(), "Check for role update");
        ASSERT_TRUE(fixture.transport.roundTrip());
        EXPECT_EQ(fixture.navigator->routeNames(), QStringList{routes::kDesktopViewer}) << "it stays";
    }
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/users/me")), 1);
}

INSTANTIATE_TEST_SUITE_P(Viewer, ViewerHomeCheck,
                         testing::Values(CheckCase{"design_role_goes_home", "design", routes::kHome},
                                         CheckCase{"unchanged_role_stays", "member", routes::kDesktopViewer},
                                         CheckCase{"unknown_role_stays", "reviewer", routes::kDesktopViewer}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ViewerHomeFixture, TheSheetsSignOutClosesTheSheetBeforeSigningOut)
{
    serveOrganization(QStringLiteral("Northwind Signs"));
    // Filled by the handler while the logout request is being answered. It captures the stack at
    // that moment, which could not be recovered once the login page has replaced it.
    QStringList routesAtLogout;
    fixture.transport.server.route("POST", QStringLiteral("/logout"), [this, &routesAtLogout](const RecordedRequest &) {
        routesAtLogout = fixture.navigator->routeNames();
        return ScriptedReply::json(200, "{}");
    });
    ViewerHomeScreen *screen = openLoaded();
    ASSERT_TRUE(screen);
    Haptics::clearRecord();
    QTest::mouseClick(screen->topbar()->avatar(), Qt::LeftButton);
    ASSERT_TRUE(sheet());
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});
    // The sheet is a route of its own on top of the page, so opening and closing it can be
    // followed through the navigator's names.
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{routes::kDesktopViewer, QStringLiteral("viewerUserSheet")}));

    QTest::mouseClick(sheet()->findChild<QWidget *>(QStringLiteral("viewerSheetSignOut")), Qt::LeftButton);
    // Nothing is awaited between the click and this check, so the sheet has to close within the
    // click itself and not after the logout reply.
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{routes::kDesktopViewer}) << "closed at once";
    ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin})) << fixture.navigator->routeNames().join(' ').toStdString();
    EXPECT_EQ(routesAtLogout, QStringList{routes::kDesktopViewer}) << "the sheet was gone when the server heard of it";
    // The restart forgets the user after its next frame: not in the next test's.
    EXPECT_TRUE(oz::test::waitUntil([] { return !CurrentUser::value(); }, 5000));
}

TEST_F(ViewerHomeFixture, APressBesideTheSheetClosesIt)
{
    serveOrganization(QStringLiteral("Northwind Signs"));
    fixture.window.resize(1280, 720);
    ViewerHomeScreen *screen = openLoaded();
    ASSERT_TRUE(screen);
    screen->openUserSheet();
    ASSERT_TRUE(sheet());
    // Lets the layout run first, so that the card has its final width when it is measured.
    QCoreApplication::processEvents();
    const auto *card = sheet()->findChild<QWidget *>(QStringLiteral("viewerUserSheetCard"));
    ASSERT_TRUE(card);
    EXPECT_LE(card->width(), WaitingUserSheet::kMaxWidth);
    // The sheet's widget is wider than the card inside it. A point 4 pixels from the left edge at
    // half height misses the card in this 1280 pixel window.
    QTest::mouseClick(sheet(), Qt::LeftButton, {}, QPoint(4, sheet()->height() / 2));
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{routes::kDesktopViewer});
}

// What a person sees: loading, loaded, checking and the sheet, at a desktop's and a phone's
// size, in both looks.
struct PictureCase {
    // Used both as the ending of the picture names and as the test's name, so it must be unique
    // among the cases.
    const char *name;
    QSize size;
    bool dark;
};

class ViewerHomePictures : public ViewerHomeFixture, public testing::WithParamInterface<PictureCase>
{
};

TEST_P(ViewerHomePictures, LoadingLoadedCheckingAndTheSheet)
{
    const PictureCase &row = GetParam();
    const QString suffix = QString::fromLatin1(row.name);
    clock.emplace(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    answerChecksAsMember();
    // Set before the page is opened, so the page is built in the look under test, and kept until
    // the test ends.
    const PlatformLookScope look(row.dark);
    fixture.window.resize(row.size);
    bool holdOrganization = true;
    // The handler reads the flag at each request. While it is true the request stays unanswered,
    // which keeps the page loading for as long as the first picture needs.
    fixture.transport.server.route("GET", QStringLiteral("/organizations/current"), [&holdOrganization](const RecordedRequest &) {
        return holdOrganization ? ScriptedReply::silent()
                                : ScriptedReply::json(200, organizationJson(QStringLiteral("org1"), QStringLiteral("Northwind Signs & Print")));
    });
    ViewerHomeScreen *loading = open();
    ASSERT_TRUE(loading);
    // The first request must have reached the handler before the flag changes. Otherwise it would
    // be answered with the name and the loading picture would show a loaded page.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", QStringLiteral("/organizations/current")) > 0; }, 5000));
    clock->advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(loading->isLoading());
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_loading_") + suffix).isEmpty());

    holdOrganization = false;
    // Opens a second page in place of the first, which sends a new request that is now answered.
    // `loading` must not be used after this.
    ViewerHomeScreen *screen = openLoaded();
    ASSERT_TRUE(screen);
    // Past the 900 ms entrance, so the picture shows the cards fully in.
    clock->advance(std::chrono::milliseconds(1000));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_loaded_") + suffix).isEmpty());
    checkAndWaitForTheAnswer(screen);
    // 300 of the check's 1400 ms have passed, so the button is caught while checking.
    clock->advance(std::chrono::milliseconds(300));
    // The button stands at the column's end.
    auto *scroll = screen->findChild<QScrollArea *>(QStringLiteral("viewerScroll"));
    ASSERT_TRUE(scroll);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    // The button reaches its checking look gradually, and the picture must not catch it halfway.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->checkButton()->look() == 1.0; }, 2000)) << "the grey look is in";
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_checking_") + suffix).isEmpty());
    // With the 300 ms from before this makes 1500, so the 1400 ms check is over before the sheet
    // is pictured.
    clock->advance(std::chrono::milliseconds(1200));
    screen->openUserSheet();
    QCoreApplication::processEvents();
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->findChild<QWidget *>(QStringLiteral("viewerUserSheetCard"))->width(),
              std::min(row.size.width(), WaitingUserSheet::kMaxWidth))
        << "a phone's whole width, a phone sheet's width on a desktop";
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_sheet_") + suffix).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Viewer, ViewerHomePictures,
                         testing::Values(PictureCase{"desktop_light", {1280, 720}, false}, PictureCase{"desktop_dark", {1280, 720}, true},
                                         PictureCase{"phone_light", {390, 844}, false}, PictureCase{"phone_dark", {390, 844}, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
