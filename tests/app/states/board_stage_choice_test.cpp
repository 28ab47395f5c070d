/*
 * Checks the choice of which stages and drawers a board shows, held as hidden statuses and
 * expanded group indexes. The groups must split the statuses without gap or overlap, and the
 * stored string lists must convert both ways. Toggles return a new choice and leave the one they
 * are called on unchanged, so the tests chain results and compare each with its source.
 */
#include "states/board_stage_choice.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using S = TaskStatus;

TEST(BoardStageChoice, EveryStatusBelongsToExactlyOneGroup)
{
    std::vector<TaskStatus> seen;
    for (const StageGroup &group : stageGroups())
        seen.insert(seen.end(), group.statuses.begin(), group.statuses.end());
    // Groups list statuses in board order, so sorting is needed before comparing with the enum's
    // values; a status in two groups would make the list too long, a forgotten one too short.
    std::sort(seen.begin(), seen.end());
    const auto all = enumValues<TaskStatus>();
    EXPECT_EQ(seen, std::vector<TaskStatus>(all.begin(), all.end()));
    EXPECT_STREQ(stageGroups()[2].name, "Delivery");
    EXPECT_EQ(stageGroups()[2].color, 0xFF0EA5E9u);
}

TEST(BoardStageChoice, TheStoredFormsDropWhatDoesNotRead)
{
    EXPECT_EQ(hiddenStatusesFromStored(QStringList{"printing", "bogus"}), std::vector<TaskStatus>{S::printing});
    EXPECT_EQ(hiddenStatusesFromStored(std::nullopt), std::vector<TaskStatus>{});
    EXPECT_EQ(expandedGroupsFromStored(QStringList{"1", "x", "7"}), (std::vector<int>{1, 7})) << "7 stays and opens nothing";
    EXPECT_EQ(storedHiddenStatuses({S::waitingApproval, S::printingCompleted}), (QStringList{"waitingApproval", "printingCompleted"}));
    EXPECT_EQ(storedExpandedGroups({3, 0}), (QStringList{"3", "0"}));
}

TEST(BoardStageChoice, AGroupPartlyHiddenIsShownWholeThenHiddenWhole)
{
    const BoardStageChoice partly{.hiddenStatuses = {S::waitingDelivery}};
    EXPECT_TRUE(partly.groupPartial(2));
    EXPECT_FALSE(partly.groupFullyOn(2));
    // With one of the group's three statuses hidden, the first toggle empties the hidden list; the
    // second hides all three, in the group's own order.
    const BoardStageChoice shown = partly.withGroupToggled(2);
    EXPECT_TRUE(shown.hiddenStatuses.empty());
    EXPECT_TRUE(shown.groupFullyOn(2));
    const BoardStageChoice hidden = shown.withGroupToggled(2);
    EXPECT_EQ(hidden.hiddenStatuses, (std::vector<TaskStatus>{S::waitingDelivery, S::delivery, S::delivered}));
    EXPECT_FALSE(hidden.groupPartial(2)) << "wholly hidden is not partly";
    EXPECT_FALSE(hidden.groupFullyOn(2));
}

TEST(BoardStageChoice, ShowingAllStagesKeepsTheDrawers)
{
    const BoardStageChoice choice{.hideEmpty = true, .hiddenStatuses = {S::paused}, .expandedGroups = {4}};
    EXPECT_TRUE(choice.filtersActive());
    const BoardStageChoice all = choice.withAllStagesShown();
    EXPECT_EQ(all, (BoardStageChoice{.hideEmpty = false, .hiddenStatuses = {}, .expandedGroups = {4}}));
    EXPECT_FALSE(all.filtersActive());
    // Drawer 4 is already open, so toggling it closes it and leaves an empty list.
    EXPECT_EQ(choice.withExpandToggled(4).expandedGroups, std::vector<int>{});
    EXPECT_EQ(choice.withStageToggled(S::paused).hiddenStatuses, std::vector<TaskStatus>{});
    EXPECT_EQ(choice.withStageToggled(S::blocked).hiddenStatuses, (std::vector<TaskStatus>{S::paused, S::blocked})) << "in the order hidden";
}

} // namespace
} // namespace oz::test
