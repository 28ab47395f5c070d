/*
 * Takes LoginService through sign-in, registration, the session check, re-login and sign-out
 * against a scripted server. The service's functions are static and leave their results in shared
 * places: the stored token, the preferences, CurrentUser and AppSession, which the tests read back
 * after each call. Calls go through runFast, which moves a fake clock forward while the event loop
 * works, so waits in the service take little real time. Table tests register one route with
 * answer() and swap the reply member before each row.
 */
#include "data/login_service.h"

#include "core/models/current_user.h"
#include "core/services/app_session.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

const QByteArray kUserWithOrganization =
    R"({"id":"u1","name":"Ada","role":"admin","email":"ada@print.example","organization":{"id":"o1"},"createdAt":"2024-01-02T03:04:05.000Z"})";
const QByteArray kUserWithoutOrganization =
    R"({"id":"u2","name":"Bo","role":"member","email":"bo@print.example","createdAt":"2024-01-02T03:04:05.000Z"})";
const QByteArray kOrganization =
    R"({"id":"o9","name":"Signs Ltd","createdBy":{"id":"u7"},"users":[],"projects":[],"createdAt":"2024-01-01T00:00:00.000Z","updatedAt":"2024-01-01T00:00:00.000Z","isDomainOwner":false})";

class LoginServiceTest : public testing::Test
{
protected:
    // CurrentUser is process-wide state. Clearing it before and after each test keeps a signed-in
    // user from leaking into the next one, even if a test stops early.
    LoginServiceTest() { CurrentUser::clear(); }
    ~LoginServiceTest() override { CurrentUser::clear(); }

    // Runs `task` with the sign-in clock running fifty times faster than real time, so that
    // pauses pass at once while a reply still comes well within an attempt's time limit.
    template<typename T>
    T runFast(QCoro::Task<T> task)
    {
        QElapsedTimer real;
        real.start();
        // For about every 20 ms of real time the fake clock moves by 1 s, hence the factor of
        // fifty. The loop also has to process events, or the reply would never arrive and the task
        // would not become ready.
        while (!task.isReady()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (real.elapsed() >= 20) {
                clock.advance(1s);
                real.restart();
            }
        }
        // The task is finished by now, so this only hands over its value or throws its exception.
        return waitForTask(std::move(task));
    }

    template<typename T>
    std::string failureOf(QCoro::Task<T> task)
    {
        // Catches std::runtime_error and what derives from it; any other exception leaves the
        // helper and fails the test.
        try {
            runFast(std::move(task));
        } catch (const std::runtime_error &error) {
            return error.what();
        }
        return "no failure";
    }

    // A missing key reads as null instead of being looked up, so a check for null holds both for a
    // key that was removed and for one set to null.
    [[nodiscard]] tk::Json pref(const char *key) const
    {
        return fixture.host.preferences().contains(key) ? fixture.host.preferences()[key] : tk::Json();
    }

    // Answers every request to `path` with whatever `reply` holds at the time, so that a table
    // can change the answer from row to row.
    void answer(const QByteArray &method, const QString &path)
    {
        // The handler captures the fixture and reads the member when a request arrives, not when
        // the route is set up. Assigning reply before the call is therefore enough to change the
        // answer.
        fixture.server.route(method, path, [this](const RecordedRequest &) { return reply; });
    }

    TransportFixture fixture;
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    ScriptedReply reply;
};

TEST_F(LoginServiceTest, AMemberOfAnOrganizationSignsIn)
{
    fixture.server.route("POST", "/login", ScriptedReply::json(200, R"({"token":"tok-9","user":)" + kUserWithOrganization + "}"));

    const IsLoggedInStatus status = runFast(LoginService::login("ada@print.example", "pw"));

    EXPECT_EQ(status.loginStatus(), LoginStatus::success);
    EXPECT_FALSE(status.autoInviteOrganization());
    // value(0) gives an empty request if none was recorded, so a missing call shows as a failed
    // comparison and not as an out-of-range access.
    EXPECT_EQ(fixture.server.requests().value(0).body, R"({"email":"ada@print.example","password":"pw"})");
    EXPECT_EQ(fixture.storedToken(), QStringLiteral("tok-9"));
    EXPECT_EQ(pref("uuid"), "u1");
    EXPECT_EQ(pref("displayName"), "Ada");
    EXPECT_EQ(pref("email"), "ada@print.example");
    EXPECT_EQ(pref("userRole"), "admin");
    EXPECT_EQ(pref("organizationId"), "o1");
    ASSERT_TRUE(CurrentUser::value());
    EXPECT_EQ(CurrentUser::value()->id(), "u1");
}

TEST_F(LoginServiceTest, AUserWithoutOrganizationIsOfferedOne)
{
    // Left over from an earlier session. Signing in as a user without an organization has to
    // remove it, or the app would go on with the wrong one.
    fixture.host.preferences()["organizationId"] = "stale";
    fixture.server.route("POST", "/login",
                         ScriptedReply::json(200, R"({"token":"t","user":)" + kUserWithoutOrganization
                                                      + R"(,"autoInviteOrganization":)" + kOrganization + "}"));

    const IsLoggedInStatus status = runFast(LoginService::login("bo@print.example", "pw"));

    EXPECT_EQ(status.loginStatus(), LoginStatus::noOrganization);
    // Stops here if no offer came, because the next check dereferences it.
    ASSERT_TRUE(status.autoInviteOrganization());
    EXPECT_EQ(status.autoInviteOrganization()->name, "Signs Ltd");
    EXPECT_TRUE(pref("organizationId").is_null());
}

TEST_F(LoginServiceTest, SignInFailures)
{
    struct Row {
        const char *name;
        ScriptedReply reply;
        std::string failure;
    };
    // A 401 and a 403 read as wrong credentials, a 500 and a 502 as a server fault, a dropped
    // connection as a server that is down, and a 200 with an unusable body as unreadable.
    const Row rows[] = {
        {"wrong_password", ScriptedReply::json(401, R"({"message":"bad"})"), LoginService::kInvalidCredentials},
        {"refused", ScriptedReply::json(403, R"({"message":"no"})"), LoginService::kInvalidCredentials},
        // A server fault is not told as a wrong password.
        {"server_error", ScriptedReply::json(500, "oops"), LoginService::kServerFaultLogin},
        {"gateway_page", ScriptedReply::json(502, "<html><body>Bad Gateway</body></html>"), LoginService::kServerFaultLogin},
        {"server_down", ScriptedReply::dropped(), LoginService::kServerDownLogin},
        // The decoder's own text goes to the log, never to the sign-in toast.
        {"token_of_another_kind", ScriptedReply::json(200, R"({"token":5,"user":{"_id":"u1"}})"), LoginService::kUnreadableLogin},
        {"not_json", ScriptedReply::json(200, "<html>portal</html>"), LoginService::kUnreadableLogin},
    };
    answer("POST", "/login");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        reply = row.reply;
        EXPECT_EQ(failureOf(LoginService::login("a@b.c", "pw")), row.failure);
        // A failed attempt must not leave a user signed in, not even when the 200 reply contained
        // a user object.
        EXPECT_FALSE(CurrentUser::value());
    }
}

TEST_F(LoginServiceTest, RegistrationCountsOnlyCreatedOrOk)
{
    struct Row {
        const char *name;
        int status;
        // Empty for a status that counts as success; otherwise the expected text.
        std::optional<std::string> failure;
    };
    const Row rows[] = {
        {"created", 201, std::nullopt},
        {"ok", 200, std::nullopt},
        {"bad_email", 400, LoginService::kBadSignUp},
        {"conflict", 409, LoginService::kSignUpRefused},
        {"server_error", 500, LoginService::kSignUpRefused},
    };
    answer("POST", "/register");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The successful rows leave a user behind, which would break the check for no user in the
        // rows after them.
        CurrentUser::clear();
        // The body is the same valid user in each row, so the outcome can depend only on the
        // status. It has no name or email, just the id and creation time that the server assigns.
        reply = ScriptedReply::json(row.status, R"({"user":{"id":"new-1","createdAt":"2024-05-06T07:08:09.000Z"}})");
        const User newUser = User::forRegistration("Cy", "cy@print.example");
        if (row.failure) {
            EXPECT_EQ(failureOf(LoginService::registerUser("pw", newUser)), *row.failure);
            EXPECT_FALSE(CurrentUser::value());
        } else {
            runFast(LoginService::registerUser("pw", newUser));
            ASSERT_TRUE(CurrentUser::value());
            EXPECT_EQ(CurrentUser::value()->id(), "new-1");
            EXPECT_EQ(CurrentUser::value()->createdAt(), DateTime::parse("2024-05-06T07:08:09.000Z"));
        }
        const tk::Json body = tk::Json::parse(fixture.server.requests().last().body.toStdString());
        EXPECT_EQ(body["password"], "pw");
        // Compares the complete text to pin the key order and the nulls: the phone is sent as
        // null, and the department as an object whose id is null.
        EXPECT_EQ(body.dump(),
                  R"({"name":"Cy","role":"member","email":"cy@print.example","phone":null,"department":{"id":null},)"
                  R"("password":"pw"})");
    }
    // Registration sets CurrentUser but writes nothing to the preferences, unlike a sign-in.
    EXPECT_TRUE(fixture.host.preferences().empty());

    // The status is a success but the id is a number, so decoding fails and the user gets the text
    // for an unreadable registration.
    reply = ScriptedReply::json(201, R"({"user":{"id":7}})");
    EXPECT_EQ(failureOf(LoginService::registerUser("pw", User::forRegistration("Cy", "cy@print.example"))),
              LoginService::kUnreadableRegistration);
}

TEST_F(LoginServiceTest, SessionCheck)
{
    struct Row {
        const char *name;
        ScriptedReply reply;
        LoginStatus status;
        bool offered;
        // Defaults to false, so only the row with the dropped connection has to set it.
        bool unreachable = false;
    };
    // A user without an organization is still a success as long as no organization is offered; the
    // offer turns the result into noOrganization. An expired session and an unreachable server
    // both give failed, and only isServerUnreachable() tells them apart.
    const Row rows[] = {
        {"valid_session", ScriptedReply::json(200, R"({"user":)" + kUserWithOrganization + "}"), LoginStatus::success, false},
        {"no_organization_and_no_offer_is_success",
         ScriptedReply::json(200, R"({"user":)" + kUserWithoutOrganization + R"(,"autoInviteOrganization":null})"),
         LoginStatus::success, false},
        {"offer", ScriptedReply::json(200, R"({"user":)" + kUserWithoutOrganization + R"(,"autoInviteOrganization":)" + kOrganization + "}"),
         LoginStatus::noOrganization, true},
        {"expired", ScriptedReply::json(401, "{}"), LoginStatus::failed, false},
        {"server_down", ScriptedReply::dropped(), LoginStatus::failed, false, true},
    };
    fixture.storeToken("tok-1");
    answer("GET", "/users/me");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        reply = row.reply;
        // Failures come back as a status here and not as an exception, so the rows need no
        // failureOf.
        const IsLoggedInStatus status = runFast(LoginService::isLoggedIn());
        EXPECT_EQ(status.loginStatus(), row.status);
        EXPECT_EQ(status.autoInviteOrganization().has_value(), row.offered);
        EXPECT_EQ(status.isServerUnreachable(), row.unreachable);
        // Holds for the row after the 401 as well: an expired session does not make the check drop
        // the stored token.
        EXPECT_EQ(fixture.server.requests().last().header("Authorization"), QByteArray("Bearer tok-1"));
    }
    EXPECT_TRUE(fixture.host.preferences().empty());
}

TEST_F(LoginServiceTest, ReloginStoresTheFreshTokenAndTheOrganization)
{
    // Re-login needs a current user with an organization. The reply holds nothing but a token, so
    // the "o1" found in the preferences below can only come from this user.
    CurrentUser::set(User::fromJson(tk::Json::parse(kUserWithOrganization.toStdString())));
    fixture.server.route("POST", "/users/me/re-login", ScriptedReply::json(200, R"({"token":"fresh"})"));

    EXPECT_EQ(runFast(LoginService::relogin()), LoginStatus::success);
    EXPECT_EQ(fixture.server.requests().value(0).body, R"({"placeholder":"null"})");
    EXPECT_EQ(fixture.storedToken(), QStringLiteral("fresh"));
    EXPECT_EQ(pref("organizationId"), "o1");
}

TEST_F(LoginServiceTest, ReloginFailures)
{
    struct Row {
        const char *name;
        QByteArray user;
        ScriptedReply reply;
        std::string failure;
    };
    // In the first two rows the server does send a token, yet re-login fails because there is no
    // organization to continue with. A reply without a token gives the same text, but a dropped
    // connection has its own, so a network fault is not taken for a missing organization.
    const Row rows[] = {
        {"user_without_organization", kUserWithoutOrganization, ScriptedReply::json(200, R"({"token":"t"})"),
         LoginService::kNoOrganization},
        {"nobody_signed_in", {}, ScriptedReply::json(200, R"({"token":"t"})"), LoginService::kNoOrganization},
        {"reply_without_token", kUserWithOrganization, ScriptedReply::json(200, "{}"), LoginService::kNoOrganization},
        {"server_unreachable_is_not_a_missing_organization", kUserWithOrganization, ScriptedReply::dropped(),
         LoginService::kServerUnreachable},
    };
    answer("POST", "/users/me/re-login");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CurrentUser::clear();
        // An empty user stands for nobody being signed in; parsing it as JSON would fail.
        if (!row.user.isEmpty())
            CurrentUser::set(User::fromJson(tk::Json::parse(row.user.toStdString())));
        reply = row.reply;
        EXPECT_EQ(failureOf(LoginService::relogin()), row.failure);
    }
    // A refusal by the server is returned as failed, whereas the rows above throw.
    reply = ScriptedReply::json(403, "{}");
    EXPECT_EQ(runFast(LoginService::relogin()), LoginStatus::failed);
}

TEST_F(LoginServiceTest, SignOutWithTheServerUnreachableStillEndsTheSession)
{
    fixture.storeToken("tok-1");
    // Fills the keys of the account and one setting that is not tied to it. Sign-out must remove
    // the first five and keep the theme.
    for (const char *key : {"uuid", "displayName", "email", "userRole", "organizationId", "ozmira.theme_mode"})
        fixture.host.preferences()[key] = "x";
    CurrentUser::set(User::fromJson(tk::Json::parse(kUserWithOrganization.toStdString())));
    fixture.server.route("POST", "/logout", ScriptedReply::dropped());
    // Read before signing out, as the counter may already have grown in other tests; only the step
    // of one matters.
    const int epoch = AppSession::epoch();

    runFast(LoginService::logout());

    EXPECT_EQ(fixture.storedToken(), std::nullopt);
    EXPECT_EQ(fixture.host.preferences(), (tk::Json{{"ozmira.theme_mode", "x"}}));
    EXPECT_EQ(AppSession::epoch(), epoch + 1);
    EXPECT_EQ(AppSession::initialRoute(), "/login");
    // The user goes two turns later (the session scope test checks exactly when).
    EXPECT_TRUE(oz::test::waitUntil([] { return !CurrentUser::value(); }, 2000));
}

} // namespace
} // namespace oz::test
