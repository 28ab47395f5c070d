/*
 * Checks that a failed overview call, by status or by unreadable body, ends in an error that
 * starts with the dashboard prefix.
 */
#include "core/repositories/dashboard_repository.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(DashboardRepository, AnyFailureReadsAsADashboardOverviewError)
{
    TransportFixture fixture;
    fixture.server.enqueue(ScriptedReply::json(503, "{}"));
    const std::string failure = failureOf(DashboardRepository::overview());
    EXPECT_TRUE(failure.starts_with("Dashboard overview error: ")) << failure;
    // The inner cause stays in the text after the prefix, so the 503 can still be found.
    EXPECT_NE(failure.find("Failed to fetch dashboard overview: 503"), std::string::npos) << failure;
    fixture.server.enqueue(ScriptedReply::json(200, "not json"));
    EXPECT_TRUE(failureOf(DashboardRepository::overview()).starts_with("Dashboard overview error: "));
}

} // namespace
} // namespace oz::test
