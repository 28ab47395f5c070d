/*
 * Drives the creation of an organization from the form to the route it ends on, with the server's
 * answers scripted per test. A successful run posts the name, stores the new organization for the
 * user, signs in again for a fresh token and then goes home or to the claim screen. The tests
 * break this chain at each stage: before the request, at its answer, and at the renewed sign-in.
 * The dividing rule is that nothing may post a second creation once the server has answered 201.
 */
#include "components/busy_overlay.h"
#include "core/args/create_join_organization_args.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "notifiers/create_organization_notifier.h"
#include "screens/onboarding/create_organization_screen.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// Answers a creation with organization o7. created(true, "acme.example") ends in
// "privateDomainAvailable":true,"privateDomain":"acme.example"}, while created(false) has no
// privateDomain key at all. The domain goes in unescaped, so it must not contain quotes or
// backslashes.
QByteArray created(bool domainAvailable, const char *domain = nullptr)
{
    QByteArray reply = R"({"organization":)" + organizationJson(QStringLiteral("o7"), QStringLiteral("Acme Signs")) +
                       R"(,"privateDomainAvailable":)" + (domainAvailable ? "true" : "false");
    if (domain)
        reply += R"(,"privateDomain":")" + QByteArray(domain) + '"';
    return reply + '}';
}

class CreateOrganization : public OnboardingFlow
{
protected:
    CreateOrganization()
    {
        // Scripted before the first page is pushed, so that a request for invitations made while
        // the pages open finds an answer.
        fixture.transport.server.route("GET", "/invitations/me", ScriptedReply::json(200, R"({"data":[]})"));
        // The choice page goes underneath so that the back arrow has somewhere to return to, and
        // so that a failed creation can be seen to leave both routes in place.
        fixture.navigator->pushNamed(routes::kCreateJoinOrganization, CreateJoinOrganizationArgs{});
        fixture.navigator->pushNamed(routes::kCreateOrganization);
        screen = qobject_cast<CreateOrganizationScreen *>(fixture.navigator->currentPage());
    }
    void fill(const QString &name, const QString &description = {}) const
    {
        QLineEdit *field = find<QLineEdit>(QStringLiteral("nameField"));
        // Typing adds to what the field holds. Without the clear, a second fill() on the same form
        // would give "Acme SignsAcme Signs". The description needs none, since setPlainText()
        // replaces the whole text.
        field->clear();
        QTest::keyClicks(field, name);
        find<QPlainTextEdit>(QStringLiteral("descriptionField"))->setPlainText(description);
    }
    [[nodiscard]] bool waitUntilIdle() const
    {
        return oz::test::waitUntil([this] { return !fixture.navigator->currentPage() || !find<BusyOverlay>(QStringLiteral("busyOverlay")); });
    }
    void answerRelogin(ScriptedReply reply) { fixture.transport.server.route("POST", "/users/me/re-login", std::move(reply)); }

    CreateOrganizationScreen *screen = nullptr;
};

TEST_F(CreateOrganization, ANameShorterThanFourAfterTrimmingIsRefusedWithoutAsking)
{
    ASSERT_TRUE(screen);
    // Five characters as typed but three once trimmed, so a check on the raw length would let this
    // name through.
    fill(QStringLiteral(" abc "));
    ASSERT_TRUE(click(QStringLiteral("createButton")));
    EXPECT_EQ(ScreenFlowFixture::toast(), CreateOrganizationNotifier::kNameTooShort);
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_FALSE(std::ranges::any_of(fixture.transport.server.requests(),
                                     [](const RecordedRequest &request) { return request.path == "/organizations"; }));
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(CreateOrganization, SendsTheTrimmedNameAloneAndGoesHomeWhenNoDomainCanBeClaimed)
{
    ASSERT_TRUE(screen);
    fixture.transport.server.route("POST", "/organizations", ScriptedReply::json(201, created(false)));
    answerRelogin(ScriptedReply::json(200, R"({"token":"fresh"})"));
    // "abcd" is the shortest name that passes: exactly four characters after trimming. The
    // description is typed in to show that the request still carries null for it.
    fill(QStringLiteral("  abcd "), QStringLiteral("We print banners"));
    ASSERT_TRUE(click(QStringLiteral("createButton")));

    ASSERT_TRUE(fixture.waitForRoutes({routes::kHome})) << fixture.navigator->routeNames().join(' ').toStdString();
    EXPECT_EQ(bodyOf("POST", "/organizations"), tk::Json::parse(R"({"name":"abcd","description":null})"));
    EXPECT_EQ(fixture.transport.host.preferences()["organizationId"], "o7");
    ASSERT_TRUE(CurrentUser::value());
    const User &user = *CurrentUser::value();
    // The id and the email are those from before the creation; the organization is the new one.
    EXPECT_EQ(user.organizationId(), "o7");
    EXPECT_EQ(user.id(), "u1");
    EXPECT_EQ(user.email, kEmail);
    EXPECT_FALSE(user.phone) << "the phone is not carried over";
    EXPECT_EQ(fixture.transport.storedToken(), QStringLiteral("fresh"));
    EXPECT_EQ(requestsTo("POST", "/users/me/re-login"), 1);
}

TEST_F(CreateOrganization, AClaimableDomainOpensTheClaimScreenAlone)
{
    ASSERT_TRUE(screen);
    fixture.transport.server.route("POST", "/organizations", ScriptedReply::json(201, created(true, "acme.example")));
    answerRelogin(ScriptedReply::json(200, R"({"token":"fresh"})"));
    fill(QStringLiteral("Acme Signs"));
    ASSERT_TRUE(click(QStringLiteral("createButton")));

    // The exact list shows that the form and the choice page are gone, so the claim screen cannot
    // lead back to a second creation.
    ASSERT_TRUE(fixture.waitForRoutes({routes::kClaimOrganization}));
    const auto *domain = fixture.navigator->currentPage()->findChild<QLabel *>(QStringLiteral("domain"));
    ASSERT_TRUE(domain);
    EXPECT_EQ(domain->text(), "acme.example");
}

TEST_F(CreateOrganization, WhileCreatingTheBusyLayerTakesTheClicks)
{
    ASSERT_TRUE(screen);
    ScriptedReply slow = ScriptedReply::json(201, created(false));
    // Holds the answer back long enough for the checks below to run while the creation is still
    // under way.
    slow.delay = 400ms;
    fixture.transport.server.route("POST", "/organizations", slow);
    answerRelogin(ScriptedReply::json(200, R"({"token":"fresh"})"));
    fill(QStringLiteral("Acme Signs"));
    ASSERT_TRUE(click(QStringLiteral("createButton")));
    ASSERT_TRUE(screen->isBusy());
    ASSERT_TRUE(fixture.transport.server.waitForRequests(1));
    // A click where the button is lands on the layer above it.
    QAbstractButton *create = find(QStringLiteral("createButton"));
    ASSERT_TRUE(create);
    // childAt() takes window coordinates, hence the mapping, and returns the topmost child at that
    // point. The click goes to that widget because QTest delivers the event to the widget it is
    // given: clicking the button directly would bypass the layer and prove nothing.
    const QPoint centre = create->mapTo(&fixture.window, create->rect().center());
    EXPECT_EQ(fixture.window.childAt(centre)->objectName(), "busyOverlay");
    QTest::mouseClick(fixture.window.childAt(centre), Qt::LeftButton);
    ASSERT_TRUE(fixture.waitForRoutes({routes::kHome}));
    EXPECT_EQ(requestsTo("POST", "/organizations"), 1);
}

TEST_F(CreateOrganization, AFailedCreationKeepsTheFormAsTypedForAnotherTry)
{
    struct Row {
        const char *name;
        ScriptedReply reply;
    };
    const Row rows[] = {
        {"refused", ScriptedReply::json(400, R"({"message":"Name taken"})")},
        {"no_answer", ScriptedReply::dropped()},
    };
    // Both rows run on the same open screen, so the second pass is itself the other try. A 400 and
    // a dropped connection must end alike, with the same toast, the text kept and no renewed
    // sign-in, since no organization came back.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        fixture.transport.server.route("POST", "/organizations", row.reply);
        fill(QStringLiteral("Acme Signs"), QStringLiteral("Banners"));
        ASSERT_TRUE(click(QStringLiteral("createButton")));
        ASSERT_TRUE(oz::test::waitUntil([this] { return !screen->isBusy(); }));
        EXPECT_EQ(ScreenFlowFixture::toast(), CreateOrganizationNotifier::kCreateFailed);
        EXPECT_EQ(find<QLineEdit>(QStringLiteral("nameField"))->text(), "Acme Signs");
        EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("descriptionField"))->toPlainText(), "Banners");
        EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{routes::kCreateJoinOrganization, routes::kCreateOrganization}));
        EXPECT_EQ(requestsTo("POST", "/users/me/re-login"), 0);
    }
}

TEST_F(CreateOrganization, ACreatedOrganizationWhoseReplyCannotBeReadSendsToSignInAgainWithoutCreatingAgain)
{
    ASSERT_TRUE(screen);
    // The reply lacks privateDomainAvailable, which is what makes it unreadable. The 201 still
    // means that the organization exists, so the way out is the login page and not a second post.
    fixture.transport.server.route("POST", "/organizations",
                                   ScriptedReply::json(201, R"({"organization":)" + organizationJson(QStringLiteral("o7"), QStringLiteral("Acme")) + "}"));
    fill(QStringLiteral("Acme Signs"));
    ASSERT_TRUE(click(QStringLiteral("createButton")));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin}));
    EXPECT_EQ(ScreenFlowFixture::toast(), CreateOrganizationNotifier::kCreatedSignInAgain);
    EXPECT_EQ(requestsTo("POST", "/organizations"), 1);
}

TEST_F(CreateOrganization, OnceCreatedAFailingSignInIsTriedAgainOnceThenSendsToSignInWithoutCreatingAgain)
{
    ASSERT_TRUE(screen);
    fixture.transport.server.route("POST", "/organizations", ScriptedReply::json(201, created(false)));
    // Each sign-in gets this 500, so the two requests counted below are the first attempt and its
    // one repeat.
    answerRelogin(ScriptedReply::json(500, R"({"message":"down"})"));
    fill(QStringLiteral("Acme Signs"));
    ASSERT_TRUE(click(QStringLiteral("createButton")));

    ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin}));
    EXPECT_EQ(ScreenFlowFixture::toast(), CreateOrganizationNotifier::kCreatedSignInAgain);
    EXPECT_EQ(requestsTo("POST", "/organizations"), 1);
    EXPECT_EQ(requestsTo("POST", "/users/me/re-login"), 2);
    // The organization is kept even though no sign-in worked, so storing it must not depend on the
    // new token.
    EXPECT_EQ(CurrentUser::value()->organizationId(), "o7") << "the user keeps the new organization";
    EXPECT_EQ(fixture.transport.host.preferences()["organizationId"], "o7");
}

TEST_F(CreateOrganization, ASecondSignInThatWorksGoesOn)
{
    ASSERT_TRUE(screen);
    fixture.transport.server.route("POST", "/organizations", ScriptedReply::json(201, created(false)));
    int relogins = 0;
    fixture.transport.server.route("POST", "/users/me/re-login", [&relogins](const RecordedRequest &) {
        // The first call raises the counter to 1 and gets the 502; the second gets the token. The
        // count of 2 at the end shows that the repeat was what led home.
        return ++relogins == 1 ? ScriptedReply::json(502, "") : ScriptedReply::json(200, R"({"token":"fresh"})");
    });
    fill(QStringLiteral("Acme Signs"));
    ASSERT_TRUE(click(QStringLiteral("createButton")));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kHome}));
    EXPECT_EQ(relogins, 2);
}

TEST_F(CreateOrganization, TheBackArrowReturnsToTheChoice)
{
    ASSERT_TRUE(screen);
    ASSERT_TRUE(click(QStringLiteral("backButton")));
    EXPECT_TRUE(fixture.waitForRoutes({routes::kCreateJoinOrganization}));
}

} // namespace
} // namespace oz::test
