/*
 * Checks the plain functions behind the stage controls, with no window or server: which stage
 * comes next or earlier, where the move-back menu goes, how the milestones fill and take taps, and
 * what the action bar offers. Each test runs a table of inputs and expected results, and a scoped
 * trace names the failing row. The tables lean on one another: the action bar's inputs are built
 * from the same nextStage and previousStatuses that the first test pins down, so a fault there can
 * also show up in the last one.
 */
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/action_bar_content.h"
#include "screens/task_panel/milestones.h"
#include "screens/task_panel/stage_back_rules.h"
#include "states/stage_move_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace oz::test {
namespace {

using S = TaskStatus;

// Earlier stages are listed from the latest to the first, which is the order of the menu's rows.
TEST(StageRulesTest, NextStageAndEarlierStagesOfEveryStatus)
{
    struct Case {
        S status;
        std::optional<S> next;
        std::vector<S> earlier;
    };
    // The six stages a finishing task can go back to. Printing is left out on purpose: the
    // expected lists never offer it as a way back, so even printingCompleted goes straight to
    // waitingPrinting.
    const std::vector<S> beforeFinishing{S::printingCompleted, S::waitingPrinting, S::clientApproved, S::waitingApproval, S::designing,
                                         S::pending};
    // Puts the stages from finishing on in front of the shared six. For waitingDelivery that is 2
    // + 6 = 8 entries, with productionCompleted first and pending last.
    const auto downFrom = [&beforeFinishing](std::vector<S> later) {
        later.insert(later.end(), beforeFinishing.begin(), beforeFinishing.end());
        return later;
    };
    // Blocked, paused and revision are off the normal path and have no earlier stages. Of these
    // three, revision alone has a next stage, designing.
    const std::vector<Case> cases{
        {S::pending, S::designing, {}},
        {S::designing, S::waitingApproval, {S::pending}},
        {S::waitingApproval, S::clientApproved, {S::designing, S::pending}},
        {S::clientApproved, S::waitingPrinting, {S::waitingApproval, S::designing, S::pending}},
        {S::waitingPrinting, S::printing, {S::clientApproved, S::waitingApproval, S::designing, S::pending}},
        {S::printing, S::printingCompleted, {S::waitingPrinting, S::clientApproved, S::waitingApproval, S::designing, S::pending}},
        {S::printingCompleted, S::finishing, {S::waitingPrinting, S::clientApproved, S::waitingApproval, S::designing, S::pending}},
        {S::finishing, S::productionCompleted, beforeFinishing},
        {S::productionCompleted, S::waitingDelivery, downFrom({S::finishing})},
        {S::waitingDelivery, S::delivery, downFrom({S::productionCompleted, S::finishing})},
        {S::delivery, S::delivered, downFrom({S::waitingDelivery, S::productionCompleted, S::finishing})},
        {S::delivered, S::waitingInstallation, downFrom({S::delivery, S::waitingDelivery, S::productionCompleted, S::finishing})},
        {S::waitingInstallation, S::installing,
         downFrom({S::delivered, S::delivery, S::waitingDelivery, S::productionCompleted, S::finishing})},
        {S::installing, S::completed,
         downFrom({S::waitingInstallation, S::delivered, S::delivery, S::waitingDelivery, S::productionCompleted, S::finishing})},
        {S::completed, std::nullopt,
         downFrom({S::installing, S::waitingInstallation, S::delivered, S::delivery, S::waitingDelivery, S::productionCompleted,
                   S::finishing})},
        {S::blocked, std::nullopt, {}},
        {S::paused, std::nullopt, {}},
        {S::revision, S::designing, {}},
    };
    // Catches a row that is dropped from or doubled in the table, which the loop itself would not
    // notice.
    ASSERT_EQ(cases.size(), 18u) << "every status";
    for (const Case &row : cases) {
        SCOPED_TRACE(static_cast<int>(row.status));
        EXPECT_EQ(nextStage(row.status), row.next);
        EXPECT_EQ(previousStatuses(row.status), row.earlier);
    }
    // The completed task's menu: 13 rows from Installing (14) down to Initialized (1).
    const std::vector<S> completed = previousStatuses(S::completed);
    // This has to stop the test on failure, because front() and back() below must not be called on
    // an empty list.
    ASSERT_EQ(completed.size(), 13u);
    EXPECT_EQ(stageBackLabel(completed.front()), QStringLiteral("Installing"));
    EXPECT_EQ(pathPosition(completed.front()), 14);
    EXPECT_EQ(stageBackLabel(completed.back()), QStringLiteral("Initialized"));
    EXPECT_EQ(pathPosition(completed.back()), 1);
    // A status off the path has no position at all, rather than 0 or some other number that could
    // be mistaken for a place on it.
    EXPECT_EQ(pathPosition(S::paused), std::nullopt);
    EXPECT_EQ(stageBackLabel(S::printingCompleted), QStringLiteral("Print Complete"));
    // The menu has its own wording for this status; the panel's stage pill calls it Awaiting
    // Approval.
    EXPECT_EQ(stageBackLabel(S::waitingApproval), QStringLiteral("Waiting Approval"));
}

TEST(StageRulesTest, TheMoveBackMenuOpensAboveItsButtonInsideTheWindow)
{
    // The button is given by its top-left point in the overlay, content is the height the rows
    // would like, and menu is the card without its shadow.
    struct Case {
        const char *name;
        QPoint button;
        QSize overlay;
        int content;
        QRect menu;
    };
    // The left edge follows the button but stays 8 inside both sides, and the left side wins: in a
    // window 200 wide the right-hand limit would be 200 - 8 - 240 = -48, so 8 is used. The bottom
    // sits 6 above the button, so a button at 600 with 300 of content gives a top of 594 - 300 =
    // 294. The height is cut to the button's top less 24, as in 400 - 24 = 376, but not below 160:
    // at 100 the room is 76, and 160 is used.
    const std::vector<Case> cases{
        {"near_the_right_edge", {900, 600}, {1000, 700}, 300, {752, 294, 240, 300}},
        {"left_aligned", {300, 600}, {1000, 700}, 100, {300, 494, 240, 100}},
        {"near_the_left_edge", {2, 600}, {1000, 700}, 100, {8, 494, 240, 100}},
        {"narrow_window_keeps_the_left_edge", {2, 600}, {200, 700}, 100, {8, 494, 240, 100}},
        {"room_above_less_24", {300, 400}, {1000, 700}, 500, {300, 394 - 376, 240, 376}},
        {"never_under_160", {300, 100}, {1000, 700}, 500, {300, 94 - 160, 240, 160}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(stageBackMenuGeometry(row.button, row.overlay, row.content), row.menu);
    }
}

TEST(StageRulesTest, MilestonesFillAndTakeTapsByTheTasksStatus)
{
    struct Case {
        S status;
        double fill;
        int current;
    };
    // The expected fills fit step k of n statuses as k / (n + 1), so a current milestone is
    // neither empty nor full: pending is 1/5, designing 2/5 and clientApproved 4/5 of the first
    // one. Paused, revision and blocked have no step and show a fixed 0.15 there.
    const std::vector<Case> cases{{S::pending, 0.2, 0},           {S::designing, 0.4, 0},
                                  {S::clientApproved, 0.8, 0},    {S::waitingPrinting, 0.25, 1},
                                  {S::finishing, 1.0 / 3, 2},     {S::productionCompleted, 2.0 / 3, 2},
                                  {S::installing, 2.0 / 3, 4},    {S::paused, 0.15, 0},
                                  {S::revision, 0.15, 0},         {S::blocked, 0.15, 0}};
    for (const Case &row : cases) {
        SCOPED_TRACE(static_cast<int>(row.status));
        EXPECT_DOUBLE_EQ(milestoneProgress(row.status), row.fill);
        EXPECT_EQ(milestoneIndex(row.status), row.current);
    }
    // Finishing: Design and Production done, Finishing current, the rest ahead and tappable.
    const std::vector<SegState> finishing{SegState::done, SegState::done, SegState::current, SegState::upcoming, SegState::upcoming,
                                          SegState::upcoming};
    // The loop covers the six milestones. A tap needs both a milestone ahead of the current one
    // and an interactive track, so a completed task, with nothing ahead, takes none.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segStateOf(i, S::finishing), finishing[std::size_t(i)]);
        EXPECT_EQ(takesTap(i, S::finishing, true), i > 2);
        EXPECT_FALSE(takesTap(i, S::finishing, false)) << "a track that is not interactive";
        EXPECT_EQ(segStateOf(i, S::completed), SegState::done);
        EXPECT_FALSE(takesTap(i, S::completed, true));
    }
    // Ties the index to the stage a tap moves to: segment 3 sends the task to delivery.
    EXPECT_EQ(kMilestones[3].status, S::delivery);
    ScreenTheme light;
    EXPECT_EQ(trackColour(S::designing, light), QColor(0xFF2563EB));
    EXPECT_NE(trackColour(S::paused, light), QColor(0xFF2563EB)) << "the paused stage's own colour";
}

TEST(StageRulesTest, TheActionBarShowsTheFirstCaseThatApplies)
{
    // The enabled field is compared just for rows that expect a primary button; in the others its
    // false has no effect.
    struct Case {
        const char *name;
        ActionBarFacts facts;
        ActionBarForm form;
        MoveBackButton moveBack;
        std::optional<QString> primary;
        std::optional<QString> note; // title, then subtitle
        bool enabled;
    };
    // Derives the facts from the status so that a row cannot contradict itself. Printing is
    // excluded as a next stage to advance to because it begins with a print job: waitingPrinting
    // therefore may not advance and ends up handed off. Paused has no next stage but may still
    // advance, which is how it gets its re-initialize button.
    const auto facts = [](S status, bool admin = true, BillingStatus billing = BillingStatus::pending, bool busy = false) {
        const std::optional<S> next = nextStage(status);
        const bool pausedOrBlocked = status == S::paused || status == S::blocked;
        return ActionBarFacts{.status = status,
                              .billing = billing,
                              .next = next,
                              .mayAdvance = pausedOrBlocked || (next && *next != S::printing),
                              .pausedOrBlocked = pausedOrBlocked,
                              .hasEarlierStages = !previousStatuses(status).empty(),
                              .busy = busy,
                              .isAdmin = admin};
    };
    // The last two rows show why the order of the cases matters. Both tasks have a next stage and
    // earlier ones, yet cancelled billing comes first and takes away advancing and moving back.
    // The busy row keeps the advance form and its back button, and just changes the label and
    // disables it.
    const std::vector<Case> cases{
        {"pending", facts(S::pending), ActionBarForm::advance, MoveBackButton::none, "Move to Designing", std::nullopt, true},
        {"waiting_approval", facts(S::waitingApproval), ActionBarForm::advance, MoveBackButton::iconOnly, "Confirm client approval",
         std::nullopt, true},
        {"waiting_printing_admin", facts(S::waitingPrinting), ActionBarForm::handedOff, MoveBackButton::labelled, std::nullopt,
         "Handed off to production / Moves on when a print job starts", false},
        {"waiting_printing_member", facts(S::waitingPrinting, false), ActionBarForm::handedOff, MoveBackButton::labelled, std::nullopt,
         "Handed off to production / Design is locked", false},
        {"paused", facts(S::paused), ActionBarForm::advance, MoveBackButton::none, "Re-initialize task", std::nullopt, true},
        {"completed", facts(S::completed), ActionBarForm::completed, MoveBackButton::labelled, std::nullopt,
         "Task completed / Every phase is done", false},
        {"busy", facts(S::designing, true, BillingStatus::pending, true), ActionBarForm::advance, MoveBackButton::iconOnly,
         "Updating stage…", std::nullopt, false},
        {"cancelled_printing", facts(S::printing, true, BillingStatus::cancelled), ActionBarForm::wrapUp, MoveBackButton::none,
         "Printing complete", std::nullopt, true},
        {"cancelled_designing", facts(S::designing, true, BillingStatus::cancelled), ActionBarForm::locked, MoveBackButton::none,
         std::nullopt, "Stages locked / Billing is cancelled", false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const ActionBarContent content = actionBarContent(row.facts);
        EXPECT_EQ(content.form, row.form);
        EXPECT_EQ(content.moveBack, row.moveBack);
        // An absent button or note becomes an empty optional, so one comparison checks both
        // whether it is there and what it says.
        EXPECT_EQ(content.primary ? std::optional(content.primary->label) : std::nullopt, row.primary);
        EXPECT_EQ(content.note ? std::optional(content.note->title + QStringLiteral(" / ") + content.note->subtitle) : std::nullopt, row.note);
        if (content.primary) {
            EXPECT_EQ(content.primary->enabled, row.enabled);
        }
        EXPECT_EQ(content.busy, row.facts.busy);
    }
    EXPECT_EQ(actionBarContent(facts(S::paused)).primary->colour, colours::kInkMuted) << "slate grey";
    EXPECT_EQ(actionBarContent(facts(S::waitingApproval)).primary->colour, kStageDoneGreen);
    // A wrap-up's button must show that it is running too, not just the ordinary advance button.
    EXPECT_TRUE(actionBarContent(facts(S::printing, true, BillingStatus::cancelled, true)).primary->busy);
}

} // namespace
} // namespace oz::test
