/*
 * Runs the organization-creating notifier against a scripted HTTP server and checks where each
 * kind of reply to POST /organizations leaves it. A table row gives one reply, the state expected
 * after the first submit and the number of requests seen after a second one. The shared test body
 * submits, waits for the phase to settle, compares the state, then submits again and counts.
 */
#include "notifiers/create_organization_notifier.h"

#include "core/args/route_names.h"
#include "providers/onboarding_provider.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Embedded in the row whose domain is missing, so that the organization itself is complete there
// and only the domain is lacking.
const QByteArray kNewOrganization = R"({"id":"o7","name":"Acme Signs","description":null,"companyAddress":null,)"
                                 R"("createdBy":{"id":"u1"},"users":[],"projects":[],"createdAt":"2024-03-01T08:00:00.000Z",)"
                                 R"("updatedAt":"2024-03-01T08:00:00.000Z","isDomainOwner":false})";

struct CreateReplyCase {
    const char *name;
    ScriptedReply reply;
    CreateOrganizationState outcome; // attempt left out
    // Total requests over both submits, not the increase: 1 means the second submit sent nothing,
    // 2 means it posted again.
    int postsAfterASecondSubmit;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Without it a failing row is printed as raw bytes.
void PrintTo(const CreateReplyCase &row, std::ostream *out)
{
    *out << row.name;
}

const CreateOrganizationState kSignInAgain{.phase = CreateOrganizationPhase::done,
                                           .message = QString::fromLatin1(CreateOrganizationNotifier::kCreatedSignInAgain),
                                           .destination = routes::kLogin};

// Whatever the server created is never offered again: a "created" reply this client cannot
// read sends the user to sign in, where the new organization loads; only a refusal leaves the
// form to try again.
class CreateOrganizationReply : public testing::TestWithParam<CreateReplyCase> {};

TEST_P(CreateOrganizationReply, EndsAsTheServerLeftTheOrganization)
{
    TransportFixture fixture;
    fixture.server.route("POST", "/organizations", GetParam().reply);
    // Declared after the fixture and so destroyed before it, while the server still exists.
    tk::ProviderContainer container;
    QObject screen;
    // The screen's listener, which keeps the holder alive.
    const auto shown = container.ref().listen(createOrganizationNotifierProvider, &screen,
                                              [](const CreateOrganizationState &, const CreateOrganizationState &) {});
    const auto state = [&container] { return container.read(createOrganizationNotifierProvider); };
    // Editing and creating both count as not ended, so the wait covers the time before the submit
    // takes hold as well as the time the request is out.
    const auto settled = [&state] {
        return oz::test::waitUntil([&state] {
            const CreateOrganizationPhase phase = state().phase;
            return phase != CreateOrganizationPhase::editing && phase != CreateOrganizationPhase::creating;
        }, 5000);
    };

    container.notifier(createOrganizationNotifierProvider).submit(QStringLiteral("Acme Signs"));
    ASSERT_TRUE(settled());
    CreateOrganizationState outcome = state();
    // The rows leave the attempt at its default, so it is levelled here before the whole states
    // are compared.
    outcome.attempt = 0;
    EXPECT_EQ(outcome, GetParam().outcome);

    container.notifier(createOrganizationNotifierProvider).submit(QStringLiteral("Acme Signs"));
    ASSERT_TRUE(fixture.server.waitForRequests(GetParam().postsAfterASecondSubmit));
    ASSERT_TRUE(settled());
    // Rows expecting 1 have met the wait above before the second submit could send anything. The
    // round trip comes before the exact count so that a stray POST has time to show.
    EXPECT_TRUE(fixture.roundTrip());
    EXPECT_EQ(fixture.server.requestCount(), GetParam().postsAfterASecondSubmit);
}

// The last argument turns the row's name into part of the test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Onboarding, CreateOrganizationReply,
    testing::Values(
        CreateReplyCase{"created_reply_not_json", ScriptedReply::json(201, "created"), kSignInAgain, 1},
        CreateReplyCase{"created_reply_without_organization", ScriptedReply::json(201, R"({"privateDomainAvailable":false})"),
                        kSignInAgain, 1},
        CreateReplyCase{"created_reply_domain_available_without_domain",
                        ScriptedReply::json(201, R"({"organization":)" + kNewOrganization + R"(,"privateDomainAvailable":true})"),
                        kSignInAgain, 1},
        CreateReplyCase{"refused", ScriptedReply::json(500, R"({"message":"down"})"),
                        {.phase = CreateOrganizationPhase::failed, .message = QString::fromLatin1(CreateOrganizationNotifier::kCreateFailed)}, 2}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
