#include "screens/tasks/mobile_board_paging.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using S = TaskStatus;

std::vector<DesignStageInfo> stagesOf(std::initializer_list<TaskStatus> statuses)
{
    std::vector<DesignStageInfo> stages;
    for (TaskStatus status : statuses)
        stages.push_back({.status = status, .label = QString::number(int(status))});
    return stages;
}

const std::vector<DesignStageInfo> kFour = stagesOf({S::pending, S::designing, S::waitingApproval, S::printing});
const std::map<TaskStatus, int> kPrintingOnly{{S::printing, 3}};

struct OpeningCase {
    const char *name;
    std::map<TaskStatus, int> counts;
    bool loading;
    std::optional<TaskStatus> starting;
    MobilePaging expected;
};

class MobileBoardOpening : public testing::TestWithParam<OpeningCase>
{
};

TEST_P(MobileBoardOpening, OpensOnTheRememberedStageElseByTheCounts)
{
    const OpeningCase &row = GetParam();
    EXPECT_EQ(openingPaging(kFour, row.counts, row.loading, row.starting), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    MobileBoardPaging, MobileBoardOpening,
    testing::Values(OpeningCase{"loading_without_a_remembered_stage", {}, true, std::nullopt, {.current = 0, .settled = false}},
                    OpeningCase{"counts_known_open_on_the_first_stage_with_tasks", kPrintingOnly, false, std::nullopt, {.current = 3, .settled = true}},
                    OpeningCase{"counts_known_and_no_task_anywhere", {{S::designing, 0}}, false, std::nullopt, {.current = 0, .settled = true}},
                    OpeningCase{"a_remembered_stage_while_loading", {}, true, S::waitingApproval, {.current = 2, .settled = true}},
                    OpeningCase{"a_remembered_stage_over_the_counts", kPrintingOnly, false, S::designing, {.current = 1, .settled = true}},
                    OpeningCase{"a_remembered_stage_no_longer_shown", kPrintingOnly, false, S::blocked, {.current = 3, .settled = true}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MobileBoardPaging, TheFirstCountsMoveTheBoardOnceAndLaterCountsNever)
{
    MobilePaging paging = openingPaging(kFour, {}, true, std::nullopt);
    // Counts that come while still loading keep the first page.
    PagingMove move = pagingAfter(paging, kFour, kFour, {}, true);
    EXPECT_FALSE(move.moved);
    EXPECT_FALSE(move.paging.settled);

    move = pagingAfter(move.paging, kFour, kFour, kPrintingOnly, false);
    EXPECT_TRUE(move.moved) << "to the first stage with tasks";
    EXPECT_FALSE(move.freshRow) << "the same stages: a jump, not a new row";
    EXPECT_EQ(move.paging, (MobilePaging{.current = 3, .settled = true}));

    // The user goes back to the first page; new counts elsewhere do not take it away.
    paging = move.paging;
    paging.current = 0;
    move = pagingAfter(paging, kFour, kFour, {{S::designing, 4}}, false);
    EXPECT_FALSE(move.moved);
    EXPECT_EQ(move.paging.current, 0);
}

TEST(MobileBoardPaging, AChangedListKeepsTheShownStageElseItsPositionInAFreshRow)
{
    const MobilePaging onApproval{.current = 2, .settled = true};
    struct Case {
        const char *name;
        std::vector<DesignStageInfo> next;
        int page;
    };
    for (const Case &row : {Case{"the_shown_stage_stays_and_moves_with_the_list", stagesOf({S::waitingApproval, S::printing}), 0},
                            Case{"the_shown_stage_hidden_same_position", stagesOf({S::pending, S::designing, S::printing}), 2},
                            Case{"the_list_got_shorter_last_page", stagesOf({S::pending, S::designing}), 1},
                            Case{"every_stage_hidden", {}, 0}}) {
        SCOPED_TRACE(row.name);
        const PagingMove move = pagingAfter(onApproval, kFour, row.next, kPrintingOnly, false);
        EXPECT_TRUE(move.freshRow);
        EXPECT_TRUE(move.moved);
        EXPECT_EQ(move.paging.current, row.page);
        EXPECT_TRUE(move.paging.settled);
    }
}

TEST(MobileBoardPaging, TheSameListAtTheSamePageChangesNothing)
{
    const MobilePaging paging{.current = 1, .settled = true};
    const PagingMove move = pagingAfter(paging, kFour, kFour, kPrintingOnly, false);
    EXPECT_FALSE(move.freshRow);
    EXPECT_FALSE(move.moved);
    EXPECT_EQ(move.paging, paging);
}

} // namespace
} // namespace oz::test
