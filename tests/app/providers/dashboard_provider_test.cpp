/*
 * Reads the dashboard overview provider from a scripted server that answers 503 and uses the
 * request count to tell a kept error from a fresh load.
 */
#include "providers/dashboard_provider.h"

#include "tests/app/core/testing/transport_fixture.h"
#include "tests/app/providers/provider_settle.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(DashboardOverviewProvider, KeepsAFailureUntilInvalidated)
{
    TransportFixture fixture;
    fixture.server.route("GET", "/dashboard/overview", ScriptedReply::json(503, "{}"));
    tk::ProviderContainer container;
    const auto &failed = settled(container, dashboardOverviewProvider);
    EXPECT_TRUE(failed.hasError());
    EXPECT_TRUE(failed.errorMessage().startsWith(QStringLiteral("Dashboard overview error: "))) << failed.errorMessage().toStdString();
    (void)settled(container, dashboardOverviewProvider);
    // This read settles on the stored error; a provider that retried on each read would give 2
    // here.
    EXPECT_EQ(fixture.server.requestCount(), 1);

    container.invalidate(dashboardOverviewProvider);
    (void)settled(container, dashboardOverviewProvider);
    EXPECT_EQ(fixture.server.requestCount(), 2);
}

} // namespace
} // namespace oz::test
