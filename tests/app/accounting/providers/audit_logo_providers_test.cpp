#include "accounting/src/providers/ledger_providers.h"
#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting::test {
namespace {

const QByteArray kAuditEvent =
    R"({"id":7,"at":"2025-03-07T09:00:00Z","action":"post","entityType":"document","summary":"Posted INV-0001"})";
const QByteArray kStoredLogo = R"({"data":"iVBORw0K","mimeType":"image/png","width":120,"height":40.5})";

INSTANTIATE_TEST_SUITE_P(
    AuditLogoProviders, LiveLoadCheck,
    testing::Values(LiveLoadCase{"AuditTrail", watching(auditProvider), "audit.list", R"({"limit":500})",
                                 {"audit_events"}, Unwatched::kept, "[" + kAuditEvent + "]"},
                    LiveLoadCase{"CompanyLogo", watching(companyLogoProvider), "settings.logo", "{}", {"company_logo"},
                                 Unwatched::kept, kStoredLogo}),
    liveLoadCaseName);

class AuditLogoProvidersTest : public DataProvidersFixture
{
};

TEST_F(AuditLogoProvidersTest, TheLogoIsNoneUntilOneIsStored)
{
    answer("settings.logo", "null");
    auto logo = keepWatching(companyLogoProvider);
    ASSERT_TRUE(oz::test::waitUntil([&] { return logo->value() != nullptr; }, 5000));
    EXPECT_EQ(*logo->value(), std::nullopt);

    answer("settings.logo", kStoredLogo);
    touch({"company_logo"});
    ASSERT_TRUE(oz::test::waitUntil([&] { return logo->value()->has_value(); }, 5000));
    EXPECT_EQ((*logo->value())->mimeType, "image/png");
    EXPECT_EQ((*logo->value())->height, 40.5);
}

} // namespace
} // namespace oz::accounting::test
