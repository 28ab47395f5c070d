/*
 * Follows the one organization a holder keeps through loading, joining, creating, editing and logo
 * changes, against a scripted HTTP server. Most tests queue a failure and a success for the same
 * operation: the failure must leave the held organization alone and give a readable message, and
 * the success must replace or change it. Tests that depend on time put a fake clock in place first
 * and move it by hand.
 */
#include "notifiers/organization_notifier.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace oz::test {
namespace {

// Has a description, an address and a logo, so a test can see each of them being cleared. It has
// no private domain; the creation test adds one next to it.
const QByteArray kOrganization = R"({"id":"o1","name":"Acme","description":"Signs","companyAddress":"1 Main St",)"
                                 R"("createdBy":{"id":"u1"},"users":[],"projects":[],"createdAt":"2024-03-01T08:00:00.000Z",)"
                                 R"("updatedAt":"2024-03-01T08:00:00.000Z","isDomainOwner":false,"profileUrl":"https://img/logo.png"})";

class OrganizationNotifierTest : public testing::Test
{
protected:
    // Has to return void, because ASSERT_TRUE leaves the function with a plain return.
    void loadOrganization()
    {
        fixture.server.enqueue(ScriptedReply::json(200, kOrganization));
        (void)waitForTask(notifier.getCurrentOrganization());
        ASSERT_TRUE(notifier.state().organization);
    }

    // Valid only while the state holds an organization, so call loadOrganization() or another
    // successful operation first.
    [[nodiscard]] const Organization &held() const { return *notifier.state().organization; }

    TransportFixture fixture;
    OrganizationNotifier notifier{std::make_shared<const OrganizationRepo>()};
};

TEST_F(OrganizationNotifierTest, TheCurrentOrganizationIsLoadedOnceAndA404CarriesTheServersMessage)
{
    // The reply body is empty, so the expected text is chosen by the 404 status and not read from
    // the reply.
    fixture.server.enqueue(ScriptedReply::json(404, "{}"));
    EXPECT_EQ(failureOf(notifier.getCurrentOrganization()), "You are not part of any organization");
    EXPECT_EQ(notifier.state().error, "You are not part of any organization");
    EXPECT_FALSE(notifier.state().isLoading);

    loadOrganization();
    EXPECT_EQ(notifier.state().error, std::nullopt);
    EXPECT_EQ(waitForTask(notifier.getCurrentOrganization()).name, "Acme");
    // One request failed and one loaded the organization; the call just above was answered from
    // the state.
    EXPECT_EQ(fixture.server.requestCount(), 2);
}

TEST_F(OrganizationNotifierTest, JoiningRecordsAFailureInTheStateAndCompletes)
{
    fixture.server.enqueue(ScriptedReply::json(404, "{}"));
    // Joining completes normally even when it is refused, so the state is the only place where the
    // failure shows.
    waitForTask(notifier.joinOrganization(QStringLiteral("o9")));
    EXPECT_EQ(notifier.state().error, "Failed to join organization");
    EXPECT_FALSE(notifier.state().isLoading);
    notifier.projectAdded();
    EXPECT_EQ(notifier.state().error, "Failed to join organization") << "an unrelated change keeps the error";
    // The call passes just the organization id; the role "member" is added to the request by the
    // code under test.
    EXPECT_EQ(tk::Json::parse(fixture.server.requests().constLast().body.toStdString()),
              tk::Json::parse(R"({"organizationId":"o9","role":"member"})"));

    fixture.server.enqueue(ScriptedReply::json(200, R"({"organization":)" + kOrganization + "}"));
    waitForTask(notifier.joinOrganization(QStringLiteral("o1")));
    EXPECT_EQ(held().id, "o1");
    EXPECT_EQ(notifier.state().error, std::nullopt);
}

TEST_F(OrganizationNotifierTest, CreatingRefusesAnAvailableDomainWithoutAName)
{
    // The server reports success, but an available domain without its name contradicts itself. The
    // whole creation is refused, and the organization in the reply is not kept.
    fixture.server.enqueue(ScriptedReply::json(201, R"({"organization":)" + kOrganization + R"(,"privateDomainAvailable":true})"));
    EXPECT_EQ(failureOf(notifier.createOrganization(QStringLiteral("Acme"))),
              "ERROR: Private domain can't be available on a null private domain");
    EXPECT_FALSE(notifier.state().organization);
    EXPECT_FALSE(notifier.state().isLoading);

    fixture.server.enqueue(ScriptedReply::json(201, R"({"organization":)" + kOrganization +
                                                        R"(,"privateDomainAvailable":true,"privateDomain":"acme.example"})"));
    // The domain is part of the returned result, beside the organization that goes into the state.
    EXPECT_EQ(waitForTask(notifier.createOrganization(QStringLiteral("Acme"))).privateDomain, "acme.example");
    EXPECT_EQ(held().id, "o1");
}

TEST_F(OrganizationNotifierTest, ADetailsReplyWithoutADescriptionClearsIt)
{
    loadOrganization();
    // The reply names neither the description nor the address. Both were set by
    // loadOrganization(), and both are cleared instead of keeping their old values.
    fixture.server.enqueue(ScriptedReply::json(200, R"({"organization":{"name":"Acme Signs","updatedAt":"2024-04-01T08:00:00.000Z"}})"));
    waitForTask(notifier.updateDetails({.name = QStringLiteral("Acme Signs")}));
    // A detail that is not set in the argument is left out of the request, not sent as null.
    EXPECT_EQ(tk::Json::parse(fixture.server.requests().constLast().body.toStdString()), tk::Json::parse(R"({"name":"Acme Signs"})"));
    EXPECT_EQ(held().name, "Acme Signs");
    EXPECT_EQ(held().description, std::nullopt);
    EXPECT_EQ(held().companyAddress, std::nullopt);

    fixture.server.enqueue(ScriptedReply::json(400, R"({"message":"Name taken"})"));
    EXPECT_EQ(failureOf(notifier.updateDetails({.name = QStringLiteral("Bolt")})), "Name taken");
    // The name in the refused request never reaches the held organization.
    EXPECT_EQ(held().name, "Acme Signs");
}

TEST_F(OrganizationNotifierTest, ClaimingAndRemovingTheLogo)
{
    loadOrganization();
    fixture.server.enqueue(ScriptedReply::json(409, "{}"));
    EXPECT_EQ(failureOf(notifier.claimDomainOwnership()),
              "Failed to claim ownership. Perhaps, an organization already holds ownership of this domain");

    // The body is not JSON, so the failure must be reported without a message from the server. The
    // logo stays until a removal succeeds.
    fixture.server.enqueue(ScriptedReply::json(500, "oops"));
    EXPECT_EQ(failureOf(notifier.removeProfileImage()), "Failed to remove logo");
    EXPECT_TRUE(held().profileUrl);
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(notifier.removeProfileImage());
    EXPECT_EQ(held().profileUrl, std::nullopt);
}

TEST_F(OrganizationNotifierTest, TheLogoIsAMultipartPutWithTheFieldImage)
{
    // Stored before the upload so that the request can carry it as a bearer token.
    fixture.storeToken(QStringLiteral("tok"));
    fixture.server.enqueue(ScriptedReply::json(200, R"({"organization":)" + kOrganization + "}"));
    // The byte 0x89 is not valid UTF-8 on its own, so finding it unchanged in the body shows that
    // the file is sent as raw bytes and not as text.
    waitForTask(notifier.updateProfileImage(QStringLiteral("logo.png"), QByteArray("\x89PNG-bytes")));
    const RecordedRequest request = fixture.server.requests().constLast();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.path, "/organizations/profile-image");
    EXPECT_EQ(request.header("Authorization"), "Bearer tok");
    // The boundary may differ from one request to the next, so just the start of the header is
    // compared. A missing header reads as empty and fails the check.
    EXPECT_TRUE(request.header("Content-Type").value_or(QByteArray()).startsWith("multipart/form-data; boundary="));
    EXPECT_TRUE(request.body.contains(R"(Content-Disposition: form-data; name="image"; filename="logo.png")"));
    EXPECT_TRUE(request.body.contains("\x89PNG-bytes"));
    EXPECT_EQ(held().id, "o1");

    fixture.server.enqueue(ScriptedReply::json(413, "{}"));
    EXPECT_EQ(failureOf(notifier.updateProfileImage(QStringLiteral("big.png"), QByteArray(10, 'x'))),
              "Failed to update profile image: 413");
}

TEST_F(OrganizationNotifierTest, ALogoUploadWithoutAnAnswerFailsAfter30Seconds)
{
    // Must exist before the upload starts, so that its time limit is measured on this clock and
    // the test need not wait 30 real seconds.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    fixture.server.enqueue(ScriptedReply::silent());
    auto upload = notifier.updateProfileImage(QStringLiteral("logo.png"), QByteArray("bytes"));
    // The request has to be out before time moves, so that the limit runs against an upload
    // already under way.
    ASSERT_TRUE(fixture.server.waitForRequests(1));
    // At 29 seconds the upload must still be open, and one more second reaches the limit of 30.
    // Handling events in between gives a limit that fires too early the chance to show.
    clock.advance(std::chrono::seconds(29));
    QCoreApplication::processEvents();
    EXPECT_FALSE(upload.isReady());
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(failureOf(std::move(upload)), "Failed to update profile image: no answer within 30 s");
}

TEST_F(OrganizationNotifierTest, AddingAProjectStampsTheTime)
{
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    notifier.projectAdded();
    // Exact equality works because the fake clock stands still between the two readings.
    EXPECT_EQ(notifier.state().projectsLastAdded, clock.now());
}

} // namespace
} // namespace oz::test
