/*
 * Pins down where the splash goes once the stored session has been checked, and where it goes
 * after a repeated login. Both decisions are plain functions of their arguments, so rows of values
 * are enough and no page or server is involved.
 */
#include "notifiers/splash_decision.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

struct StepCase {
    const char *name;
    SessionCheck check;
    bool organizationIdStored;
    // Empty when the check brought no user, as in the rows for rejected, unreachable and
    // unreadable replies.
    std::optional<QString> role;
    SplashStep step;
};

void PrintTo(const StepCase &row, std::ostream *out)
{
    *out << row.name;
}

class SplashStepAfterCheck : public testing::TestWithParam<StepCase> {};

TEST_P(SplashStepAfterCheck, Decides)
{
    const StepCase &row = GetParam();
    EXPECT_EQ(stepAfterSessionCheck(row.check, row.organizationIdStored, row.role), row.step);
}

const SessionCheck kSuccess{LoginStatus::success};
const SessionCheck kNoOrganization{LoginStatus::noOrganization};
const SessionCheck kRejected{LoginStatus::failed};
// The second field marks the server as unreachable, which sets this failure apart from a rejected
// token.
const SessionCheck kUnreachable{LoginStatus::failed, true};
const SessionCheck kUnreadable{.status = LoginStatus::failed, .unreadableReply = true};

// The rows fix an order of precedence. A failed check is settled by its kind, an unreachable
// server giving the same step with or without a stored id. Otherwise a missing stored id means a
// new login, even for a designer, and a stored one outweighs a noOrganization status. Only then
// does the role count, and it is matched by exact case: "design" gets the dialog, "Design" goes
// home.
INSTANTIATE_TEST_SUITE_P(
    Splash, SplashStepAfterCheck,
    testing::Values(
        StepCase{"admin_with_organization_goes_home", kSuccess, true, QStringLiteral("admin"), SplashStep::home},
        StepCase{"no_organization_and_none_stored_relogs_in", kNoOrganization, false, QStringLiteral("member"),
                 SplashStep::relogin},
        StepCase{"success_but_organization_missing_relogs_in", kSuccess, false, QStringLiteral("admin"),
                 SplashStep::relogin},
        StepCase{"no_organization_with_stale_stored_id_goes_home", kNoOrganization, true, QStringLiteral("member"),
                 SplashStep::home},
        StepCase{"designer_gets_the_dialog", kSuccess, true, QStringLiteral("design"), SplashStep::unsupportedPlatform},
        StepCase{"capitalised_design_goes_home", kSuccess, true, QStringLiteral("Design"), SplashStep::home},
        StepCase{"designer_who_must_relogin_relogs_in_first", kSuccess, false, QStringLiteral("design"),
                 SplashStep::relogin},
        StepCase{"rejected_token_goes_home_to_sign_in", kRejected, false, std::nullopt, SplashStep::home},
        StepCase{"unreachable_server_signs_in_with_error", kUnreachable, false, std::nullopt,
                 SplashStep::loginWithError},
        StepCase{"issue_17_unreadable_reply_signs_in_with_error", kUnreadable, true, std::nullopt,
                 SplashStep::loginUnreadable},
        StepCase{"unreachable_server_with_stored_id", kUnreachable, true, std::nullopt, SplashStep::loginWithError}),
    [](const auto &info) { return std::string(info.param.name); });

// An unreachable server ends at the same kind of destination here as in the first check, the login
// with an error.
TEST(Splash, DestinationAfterRelogin)
{
    EXPECT_EQ(destinationAfterRelogin(ReloginOutcome::answered), SplashDestination::home);
    EXPECT_EQ(destinationAfterRelogin(ReloginOutcome::notInOrganization), SplashDestination::organizationChoice);
    EXPECT_EQ(destinationAfterRelogin(ReloginOutcome::serverUnreachable), SplashDestination::loginWithError);
}

} // namespace
} // namespace oz
