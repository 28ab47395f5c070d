// The live lists' states keep what a change does not name: a status change or a new list
// leaves a shown error alone, and only a copy that clears it takes it away.
#include "states/company_list_state.h"
#include "states/member_list_state.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

template<class State>
void expectAnErrorSurvivesUnrelatedChanges(typename State::Changes unrelated)
{
    const State failed = State{}.copyWith({.error = QStringLiteral("boom")});
    const State next = failed.copyWith({.connectionStatus = ConnectionStatus::connected});
    EXPECT_EQ(next.error, "boom") << "a status change";
    EXPECT_EQ(next.connectionStatus, ConnectionStatus::connected);
    EXPECT_EQ(failed.copyWith({.isLoading = true}).error, "boom") << "a reload in flight";
    EXPECT_EQ(failed.copyWith(std::move(unrelated)).error, "boom") << "a list";
    EXPECT_EQ(failed.copyWith({.error = QStringLiteral("worse")}).error, "worse");
    EXPECT_EQ(failed.copyWith({.clearError = true}).error, std::nullopt);
    EXPECT_EQ(failed.copyWith({.error = QStringLiteral("worse"), .clearError = true}).error, std::nullopt);
}

TEST(LiveListState, MemberListKeepsAnErrorThroughUnrelatedChanges)
{
    expectAnErrorSurvivesUnrelatedChanges<MemberListState>({.members = std::vector<Member>{}});
}

TEST(LiveListState, CompanyListKeepsAnErrorThroughUnrelatedChanges)
{
    expectAnErrorSurvivesUnrelatedChanges<CompanyListState>({.companies = std::vector<Company>{}});
}

} // namespace
} // namespace oz::test
