// The phase of a page that needs several holders' loads: a failure first, then what is in flight,
// then what is not asked for yet.
#include "states/load_phase.h"

#include <gtest/gtest.h>

#include <vector>

namespace oz {
namespace {

TEST(LoadPhaseTogether, AFailureWinsThenLoadingThenIdle)
{
    const LoadPhase idle;
    const LoadPhase loading = LoadPhase::loading();
    const LoadPhase loaded = LoadPhase::loaded();
    struct Case {
        const char *name;
        std::vector<LoadPhase> phases;
        LoadPhase expected;
    };
    const std::vector<Case> cases{
        {"all_loaded", {loaded, loaded}, loaded},
        {"one_in_flight", {loaded, loading}, loading},
        {"one_not_asked", {loaded, idle}, idle},
        {"in_flight_before_not_asked", {idle, loading}, loading},
        {"a_failure_beside_a_load_in_flight", {loading, LoadPhase::failed("down")}, LoadPhase::failed("down")},
        {"the_first_failure_in_order", {LoadPhase::failed("first"), LoadPhase::failed("second")}, LoadPhase::failed("first")},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.phases.size(), 2u);
        EXPECT_EQ(together({row.phases[0], row.phases[1]}), row.expected);
    }
}

} // namespace
} // namespace oz
