/*
 * Drives the list of a user's invitations: loading, refreshing, accepting, and coming back to it.
 * Each test scripts the server and calls open(), which pushes the pages and returns once the list
 * or its empty line is on screen; rows() then turns the widgets into strings to compare. Two
 * things are checked throughout: what a row's button offers after an answer, and how many times
 * the list was really requested, which depends on a test clock moved by hand.
 */
#include "core/args/route_names.h"
#include "core/args/create_join_organization_args.h"
#include "screens/onboarding/join_organization_screen.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// The id fills three places: invitation("i1", ...) gets organization id "o-i1" and token "t-i1",
// which is why the accept paths below end in t-i1. The values go in unescaped, so they must not
// contain quotes or backslashes. The one arg() call replaces all four markers together, so a
// percent sign in a value is not taken for a marker.
QByteArray invitation(const char *id, const QString &email, const char *status, const char *organization)
{
    return QStringLiteral(R"({"id":"%1","email":"%2","status":"%3","role":"member","organization":{"id":"o-%1","name":"%4"},"token":"t-%1"})")
        .arg(QString::fromLatin1(id), email, QString::fromLatin1(status), QString::fromLatin1(organization))
        .toUtf8();
}

// With no entries this gives {"data":[]}, a valid reply with an empty list.
QByteArray list(std::initializer_list<QByteArray> entries)
{
    QByteArrayList items(entries);
    return R"({"data":[)" + items.join(',') + "]}";
}

class JoinOrganization : public OnboardingFlow
{
protected:
    // Returns void because the ASSERT_ macros need it. The route is scripted before the pages are
    // pushed, as the request goes out on opening. Answers to later clicks may be scripted before
    // or after this call, but before the click.
    void open(const QByteArray &invitations)
    {
        fixture.transport.server.route("GET", "/invitations/me", ScriptedReply::json(200, invitations));
        fixture.navigator->pushNamed(routes::kCreateJoinOrganization, CreateJoinOrganizationArgs{});
        fixture.navigator->pushNamed(routes::kJoinOrganization);
        ASSERT_TRUE(fixture.transport.server.waitForRequests(1)) << "the user's invitations are asked for at once";
        // Loaded: no placeholder any more, and either rows or the empty line on screen.
        ASSERT_TRUE(oz::test::waitUntil([this] {
            return !find<QWidget>(QStringLiteral("loadingPlaceholder")) &&
                   (find<QWidget>(QStringLiteral("noInvitations")) || find<QWidget>(QStringLiteral("invitationRow")));
        }));
    }
    // Per listed invitation: its organization and what its button says, enabled or not.
    [[nodiscard]] QStringList rows() const
    {
        QStringList shown;
        for (QWidget *row : fixture.navigator->currentPage()->findChildren<QWidget *>(QStringLiteral("invitationRow"))) {
            const auto *button = row->findChild<QAbstractButton *>(QStringLiteral("acceptButton"));
            shown << row->findChild<QLabel *>(QStringLiteral("organizationName"))->text() + ": " + button->text() +
                         (button->isEnabled() ? "" : " (disabled)");
        }
        return shown;
    }
    // True means that a row with this name was found and its button clicked, not that the
    // invitation was accepted. With two rows of the same name, the first one gets the click.
    [[nodiscard]] bool clickAcceptOf(const QString &organization) const
    {
        for (QWidget *row : fixture.navigator->currentPage()->findChildren<QWidget *>(QStringLiteral("invitationRow")))
            if (row->findChild<QLabel *>(QStringLiteral("organizationName"))->text() == organization) {
                QTest::mouseClick(row->findChild<QAbstractButton *>(QStringLiteral("acceptButton")), Qt::LeftButton);
                return true;
            }
        return false;
    }
};

TEST_F(JoinOrganization, ListsOnlyTheUsersInvitationsAndOnlyPendingOnesCanBeAccepted)
{
    // Five entries go in and four rows come out: i2 is dropped because its email is not the
    // user's, although it is pending. The other three states stay listed with a disabled button
    // that names the state.
    open(list({invitation("i1", kEmail, "pending", "Acme"), invitation("i2", "someone@else.example", "pending", "Other"),
               invitation("i3", kEmail, "accepted", "Beta Prints"), invitation("i4", kEmail, "expired", "Gamma"),
               invitation("i5", kEmail, "cancelled", "Delta")}));
    EXPECT_EQ(rows(), (QStringList{"Acme: Accept", "Beta Prints: Accepted (disabled)", "Gamma: Expired (disabled)",
                                   "Delta: Cancelled (disabled)"}));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("noInvitations")));
}

TEST_F(JoinOrganization, WithoutInvitationsSaysSoAndARefreshWithinTwentySecondsOnlyAsksForPatience)
{
    open(list({}));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("noInvitations")));
    EXPECT_TRUE(rows().isEmpty());
    // Exactly 20 seconds still counts as too early, so the limit itself is inside the waiting
    // time. The request count stays at the one from opening.
    clock.advance(20s);
    ASSERT_TRUE(click(QStringLiteral("refreshButton")));
    EXPECT_EQ(ScreenFlowFixture::toast(), JoinOrganizationScreen::kRefreshLater);
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("GET", "/invitations/me"), 1);
}

TEST_F(JoinOrganization, ARefreshAfterTwentySecondsAsksAgainAndSaysWhenStillNoneCame)
{
    open(list({}));
    // One second past the limit is enough to ask again. The toast is waited for because it depends
    // on the second reply.
    clock.advance(21s);
    ASSERT_TRUE(click(QStringLiteral("refreshButton")));
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == JoinOrganizationScreen::kNoneFound; }));
    EXPECT_EQ(requestsTo("GET", "/invitations/me"), 2);
}

TEST_F(JoinOrganization, AnAcceptedInvitationLeavesOnlyTheSplash)
{
    // Set up before the accept, because the test needs the splash to be still there, as the sole
    // route, when it looks.
    holdSplash();
    fixture.transport.server.route("POST", "/invitations/accept/t-i1", ScriptedReply::json(200, R"({"success":true})"));
    open(list({invitation("i1", kEmail, "pending", "Acme")}));
    ASSERT_TRUE(clickAcceptOf(QStringLiteral("Acme")));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kSplash})) << fixture.navigator->routeNames().join(' ').toStdString();
    EXPECT_EQ(bodyOf("POST", "/invitations/accept/t-i1"), tk::Json::parse(R"({"placeholder":null})"));
}

TEST_F(JoinOrganization, TheServersRefusalCancelsTheInvitationWithItsReason)
{
    fixture.transport.server.route("POST", "/invitations/accept/t-i1",
                                   ScriptedReply::json(410, R"({"message":"Invitation expired"})"));
    open(list({invitation("i1", kEmail, "pending", "Acme")}));
    ASSERT_TRUE(clickAcceptOf(QStringLiteral("Acme")));
    // The message of the 410 reaches the user word for word. The row is waited for separately,
    // since it need not change at the same moment as the toast, and it reads Cancelled although
    // the message speaks of expiry.
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Invitation expired"; }));
    ASSERT_TRUE(oz::test::waitUntil([this] { return rows() == QStringList{"Acme: Cancelled (disabled)"}; }));
    EXPECT_EQ(fixture.navigator->routeNames().constLast(), routes::kJoinOrganization);
}

TEST_F(JoinOrganization, AnAnswerUpdatesTheRowsInPlace)
{
    fixture.transport.server.route("POST", "/invitations/accept/t-i1",
                                   ScriptedReply::json(410, R"({"message":"Invitation expired"})"));
    open(list({invitation("i1", kEmail, "pending", "Acme"), invitation("i2", kEmail, "pending", "Beta Prints")}));
    // Keeps the widget pointers from before the answer. The later comparison holds only if the
    // page still has the same objects in the same order, so a list rebuilt with equal texts would
    // not do.
    const QList<QWidget *> before = fixture.navigator->currentPage()->findChildren<QWidget *>(QStringLiteral("invitationRow"));
    ASSERT_EQ(before.size(), 2);
    ASSERT_TRUE(clickAcceptOf(QStringLiteral("Acme")));
    ASSERT_TRUE(oz::test::waitUntil([this] { return rows() == QStringList{"Acme: Cancelled (disabled)", "Beta Prints: Accept"}; }));
    EXPECT_EQ(fixture.navigator->currentPage()->findChildren<QWidget *>(QStringLiteral("invitationRow")), before)
        << "the same rows, their button changed";
}

TEST_F(JoinOrganization, AnAcceptWithoutAnAnswerKeepsTheInvitationPendingWithTheErrorShown)
{
    // No HTTP answer arrives at all, unlike the 410 above, so the server has not refused anything
    // and the row must not turn to Cancelled.
    fixture.transport.server.route("POST", "/invitations/accept/t-i1", ScriptedReply::dropped());
    open(list({invitation("i1", kEmail, "pending", "Acme")}));
    ASSERT_TRUE(clickAcceptOf(QStringLiteral("Acme")));
    ASSERT_TRUE(oz::test::waitUntil([] { return !ScreenFlowFixture::toast().isEmpty(); }));
    // The general text is not used here: the toast has to be some other, non-empty one. Its
    // wording is left open.
    EXPECT_NE(ScreenFlowFixture::toast(), JoinOrganizationScreen::kAcceptFailed) << "the failure's own text";
    ASSERT_TRUE(oz::test::waitUntil([this] { return !rows().isEmpty(); }));
    EXPECT_EQ(rows(), QStringList{"Acme: Accept"}) << "it can be accepted again";
    EXPECT_EQ(fixture.navigator->routeNames().constLast(), routes::kJoinOrganization);
}

TEST_F(JoinOrganization, ComingBackWithinTwentySecondsShowsTheHeldListWithoutAsking)
{
    open(list({invitation("i1", kEmail, "pending", "Acme")}));
    ASSERT_TRUE(click(QStringLiteral("backButton")));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kCreateJoinOrganization}));
    // Half of the 20 seconds. The page pushed next is a new one, so the list it shows must have
    // outlived the page that was left, and the count of one request shows that it was not fetched
    // again.
    clock.advance(10s);
    fixture.navigator->pushNamed(routes::kJoinOrganization);
    ASSERT_TRUE(oz::test::waitUntil([this] { return rows() == QStringList{"Acme: Accept"}; }));
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("GET", "/invitations/me"), 1);
}

} // namespace
} // namespace oz::test
