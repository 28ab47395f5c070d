/*
 * Checks the phone's "More" page, from the rules for its texts up to a complete sign-out. The
 * first tests build the page alone and read its rows, profile card and positions. The sign-out
 * tests put it on a navigator above another route, with a stored token, a current user and a
 * scripted server. A tap on the row opens a confirm dialog, and the answer decides whether the
 * sign-out callback runs. Results are then read from the routes, the recorded requests and the
 * stored token.
 */
#include "components/phone_kit/mobile_more_page.h"

#include "components/confirm_dialog.h"
#include "components/phone_kit/mobile_list_row.h"
#include "components/phone_kit/mobile_tab_page.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "providers/session_provider.h"
#include "tests/app/components/phone_kit/phone_looks.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

User moreUser(const QString &name, const QString &role = QStringLiteral("production-head"))
{
    return User(std::nullopt, QStringLiteral("ann.bee@print.example"), name, role, QStringLiteral("u1"), QStringLiteral("org1"));
}

// The labels follow the order of the object tree, not the positions on the screen, so the page
// need not be shown.
QStringList rowLabels(const QWidget &page)
{
    QStringList labels;
    for (const MobileListRow *row : page.findChildren<MobileListRow *>())
        labels << row->item().label;
    return labels;
}

TEST(MobileMorePageRules, InitialsAndRoleLabels)
{
    struct Case {
        const char *name;
        QString text;
        QString expected;
    };
    // Two initials at most: "Ann Bee Cee Dee" gives "AB", not "ABCD". A name of blanks counts as
    // empty and gives "?".
    for (const Case &row : {Case{"one_word", "Ann", "A"}, Case{"four_words_give_two", "Ann Bee Cee Dee", "AB"},
                            Case{"empty_name", "", "?"}, Case{"blanks_only", "   ", "?"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(moreInitials(row.text), row.expected);
    }
    // Only the first letter is raised and the rest is lowered, so "PRODUCTION" becomes
    // "Production", and the part after a hyphen stays small.
    for (const Case &row : {Case{"lower", "admin", "Admin"}, Case{"capitals", "PRODUCTION", "Production"},
                            Case{"hyphenated", "production-head", "Production-head"}, Case{"empty", "", ""}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(roleLabel(row.text), row.expected);
    }
}

TEST(MobileMorePageTest, EmptySectionsLeaveTheCardAndSignOutAndNoUserLeavesNoCard)
{
    forEachPhoneLook([](PhoneLook, const QString &name) {
        MobileMorePage signedIn({}, moreUser(QStringLiteral("Ann Bee Cee Dee")), {});
        MobileMorePage nobody({}, std::nullopt, {});
        for (MobileMorePage *page : {&signedIn, &nobody}) {
            page->resize(390, 844);
            page->show();
            // A failed ASSERT returns from this lambda only, not from the whole test.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
        }
        EXPECT_EQ(signedIn.page()->title(), "More");
        EXPECT_EQ(rowLabels(signedIn), QStringList{"Sign Out"});
        const MobileListRow *signOut = signedIn.findChild<MobileListRow *>();
        EXPECT_TRUE(signOut->item().destructive);
        EXPECT_FALSE(signOut->showsChevron());
        EXPECT_TRUE(signedIn.profileCard()->isVisible());
        EXPECT_FALSE(nobody.profileCard()->isVisible());
        const int rowTop = signOut->mapTo(&signedIn, QPoint(0, 0)).y();
        const int rowTopWithoutCard = nobody.findChild<MobileListRow *>()->mapTo(&nobody, QPoint(0, 0)).y();
        // With a card 80 high, the row must sit at least 80 lower than on the page without one;
        // any spacing around the card may add to that.
        EXPECT_GE(rowTop - rowTopWithoutCard, signedIn.profileCard()->height()) << "the missing card takes no room";
        EXPECT_FALSE(snapshot(&signedIn, QStringLiteral("phone_kit/more_") + name).isEmpty());
        EXPECT_FALSE(snapshot(&nobody, QStringLiteral("phone_kit/more_no_user_") + name).isEmpty());

        // The empty name shows that the card depends on there being a user, not on the user having
        // a name.
        nobody.setUser(moreUser(QString(), QStringLiteral("ADMIN")));
        EXPECT_TRUE(nobody.profileCard()->isVisible()) << "a user handed later shows the card";
    });
}

TEST(MobileMorePageTest, TheHostsSectionsStandBetweenTheCardAndSignOut)
{
    std::vector<MobileListSection> sections{{QStringLiteral("Operations"), {{.icon = AppIcon::Printer, .label = QStringLiteral("Printers")}}},
                                            {QStringLiteral("People"), {{.icon = AppIcon::People, .label = QStringLiteral("Team")}}}};
    MobileMorePage page(std::move(sections), moreUser(QStringLiteral("Ann")), {});
    EXPECT_EQ(rowLabels(page), (QStringList{"Printers", "Team", "Sign Out"}));
}

struct SignOutCase {
    const char *name;
    // The HTTP status the server answers to POST /logout.
    int logoutStatus;
};

class MobileMorePageSignOut : public testing::TestWithParam<SignOutCase>
{
protected:
    // The token, the scripted reply and the current user are in place before the page exists, so a
    // sign-out finds everything it has to clear. The materials route goes underneath, so that the
    // test can tell a plain pop of the page from a full reset of the routes.
    MobileMorePageSignOut()
    {
        fixture.transport.storeToken(QStringLiteral("tok"));
        fixture.transport.server.route("POST", "/logout", ScriptedReply::json(GetParam().logoutStatus, "{}"));
        CurrentUser::set(moreUser(QStringLiteral("Ann Bee")));
        fixture.window.resize(390, 844);
        fixture.navigator->pushNamed(routes::kMaterials);
        tk::Ref ref = fixture.container.ref();
        // The ref is captured by value because the callback runs long after this constructor has
        // returned.
        page = new MobileMorePage({}, moreUser(QStringLiteral("Ann Bee")), [ref] { return ref.notifier(signOutNotifierProvider).signOut(); });
        (void)fixture.navigator->push(page, QStringLiteral("/more"));
    }
    // The sign-out forgets the user on a later turn: not in the next test.
    ~MobileMorePageSignOut() override { (void)runUntilIdle(); }

    // Counts only what the server has recorded so far, so a caller expecting none must first give
    // a request time to arrive.
    [[nodiscard]] int logouts() const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.method == "POST" && request.path == "/logout";
        return count;
    }

    // Taps "Sign Out" and waits for the question.
    ConfirmDialog *ask()
    {
        // The page was built without sections, so its first row is "Sign Out".
        page->findChild<MobileListRow *>()->click();
        ConfirmDialog *dialog = nullptr;
        // The condition also stores the dialog it finds. After a timeout the result is null, which
        // is why callers assert on it before use.
        EXPECT_TRUE(oz::test::waitUntil([&] { return (dialog = fixture.navigator->overlay()->findChild<ConfirmDialog *>()) != nullptr; }, 2000));
        return dialog;
    }

    ScreenFlowFixture fixture;
    MobileMorePage *page = nullptr;
};

TEST_P(MobileMorePageSignOut, CancelChangesNothingAndSignOutLandsOnTheSignInScreenAlone)
{
    ConfirmDialog *dialog = ask();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("title"))->text(), "Sign out?");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("message"))->text(), "You will need to sign in again to use Ozmira.");
    EXPECT_EQ(dialog->findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->text(), "Sign Out");
    dialog->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();
    EXPECT_TRUE(fixture.waitForRoutes({routes::kMaterials, QStringLiteral("/more")}));
    // A full exchange with the server before counting, so that a logout sent by mistake would not
    // be missed.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(logouts(), 0) << "no sign-out after Cancel";
    EXPECT_TRUE(CurrentUser::value());

    dialog = ask();
    ASSERT_TRUE(dialog);
    dialog->findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->click();
    // The login route must be the only one left: both the materials route and the page itself are
    // gone, even when the server answered 500.
    EXPECT_TRUE(fixture.waitForRoutes({routes::kLogin})) << fixture.navigator->routeNames().join(", ").toStdString();
    EXPECT_EQ(logouts(), 1);
    // Polled, since the token may be dropped later than the routes change.
    EXPECT_TRUE(oz::test::waitUntil([this] { return !fixture.transport.storedToken(); })) << "the sign-in is forgotten";
}

// Both cases expect the same outcome, so a failing logout on the server must not keep the user
// signed in here. The names become test name suffixes and must differ.
INSTANTIATE_TEST_SUITE_P(MobileMorePage, MobileMorePageSignOut,
                         testing::Values(SignOutCase{"logout_answers", 200}, SignOutCase{"logout_fails", 500}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
