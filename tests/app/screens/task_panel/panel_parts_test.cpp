/*
 * Drives the small parts of a task panel directly, with no panel around them, and reads the
 * outcome from what they expose: tooltips, size hints, turn counts and callbacks. A pill or chip
 * counts as shown when the size hint grows against a baseline taken earlier in the same test. The
 * refresh tests hold back the end of a refresh and release it by hand, so they can act while one
 * is still running.
 */
#include "screens/task_panel/band_refresh_action.h"
#include "screens/task_panel/discussion_button.h"
#include "screens/task_panel/panel_rules.h"
#include "screens/task_panel/panel_section.h"
#include "screens/task_panel/panel_tabs.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace oz::test {
namespace {

// Refreshes answered by hand: each call waits for the next completer.
struct ScriptedRefreshes {
    std::vector<std::shared_ptr<tk::Completer<bool>>> pending;
    std::function<QCoro::Task<>()> refresh()
    {
        // The call is recorded before the wait, so a test can count it while it is still running.
        // After the wait the coroutine uses its own completer and not this, so it can resume once
        // the action holding the function is gone.
        return [this]() -> QCoro::Task<> {
            auto completer = std::make_shared<tk::Completer<bool>>();
            pending.push_back(completer);
            // A false becomes an exception, so the action meets a failed refresh as a throw from
            // the awaited task.
            if (!co_await completer->future())
                throw std::runtime_error("Failed to load attachments (500)");
        };
    }
};

TEST(BandRefreshActionTest, TwoQuickTapsRefreshOnceAndTurnOnce)
{
    ScriptedRefreshes refreshes;
    BandRefreshAction action(QStringLiteral("Refresh attachments"), refreshes.refresh(), ScreenTheme{});
    EXPECT_EQ(action.toolTip(), QStringLiteral("Refresh attachments"));
    QTest::mouseClick(&action, Qt::LeftButton);
    QTest::mouseClick(&action, Qt::LeftButton);
    // Running the loop first gives a wrongly queued second refresh the chance to show up in the
    // count.
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(refreshes.pending.size(), 1u);
    EXPECT_EQ(action.turns(), 1);
    EXPECT_TRUE(action.isBusy());
    refreshes.pending[0]->complete(true);
    ASSERT_TRUE(oz::test::waitUntil([&action] { return !action.isBusy(); }, 2000));

    // A failed refresh leaves it idle and taking taps again.
    QTest::mouseClick(&action, Qt::LeftButton);
    ASSERT_EQ(refreshes.pending.size(), 2u);
    refreshes.pending[1]->complete(false);
    ASSERT_TRUE(oz::test::waitUntil([&action] { return !action.isBusy(); }, 2000));
    QTest::mouseClick(&action, Qt::LeftButton);
    EXPECT_EQ(refreshes.pending.size(), 3u);
    // Three taps were taken: the first, one after the success and one after the failure. The tap
    // made while busy added no turn.
    EXPECT_EQ(action.turns(), 3);
}

TEST(BandRefreshActionTest, ARefreshEndingAfterItsActionWentTouchesNothing)
{
    ScriptedRefreshes refreshes;
    auto action = std::make_unique<BandRefreshAction>(QStringLiteral("Refresh attachments"), refreshes.refresh(), ScreenTheme{});
    action->tap();
    ASSERT_EQ(refreshes.pending.size(), 1u);
    // Destroyed while its refresh still waits; completing it afterwards resumes the coroutine with
    // no action left.
    action.reset();
    refreshes.pending[0]->complete(true);
    EXPECT_TRUE(runUntilIdle());
}

TEST(DiscussionButtonTest, UnreadMessagesTurnItBlueWithTheirCount)
{
    DiscussionButton button(ScreenTheme{});
    button.render(0, false);
    EXPECT_EQ(button.toolTip(), QStringLiteral("Open discussion"));
    const int plain = button.sizeHint().width();
    button.render(3, false);
    EXPECT_EQ(button.toolTip(), QStringLiteral("3 unread"));
    EXPECT_GT(button.sizeHint().width(), plain) << "the count's pill follows the word";
    const int withCount = button.sizeHint().width();
    button.render(0, true);
    // Compact mode drops the word, so the pill is measured against a compact baseline and not
    // against plain.
    const int compactPlain = button.sizeHint().width();
    button.render(3, true);
    EXPECT_FALSE(button.showsWord());
    EXPECT_LT(button.sizeHint().width(), withCount) << "no word in compact mode";
    EXPECT_GT(button.sizeHint().width(), compactPlain) << "but the pill stays";
}

TEST(PanelTabsTest, OnlyACountAboveZeroShowsAChip)
{
    std::vector<PanelTab> selected;
    PanelTabs tabs([&selected](PanelTab tab) { selected.push_back(tab); }, ScreenTheme{});
    tabs.render({{PanelTab::overview, QStringLiteral("Overview"), std::nullopt}, {PanelTab::files, QStringLiteral("Files"), 0}},
                PanelTab::overview);
    // Files keeps its label in both renders while its count goes from 0 to 1, so a wider hint has
    // to come from the chip.
    const int noChip = heardAs(&tabs, "tabButton", QStringLiteral("Files"))->sizeHint().width();
    tabs.render({{PanelTab::overview, QStringLiteral("Overview"), std::nullopt}, {PanelTab::files, QStringLiteral("Files"), 1}},
                PanelTab::overview);
    EXPECT_GT(heardAs(&tabs, "tabButton", QStringLiteral("Files"))->sizeHint().width(), noChip);
    EXPECT_FALSE(heardAs(&tabs, "tabButton", QStringLiteral("Costing")));
    QTest::mouseClick(heardAs(&tabs, "tabButton", QStringLiteral("Files")), Qt::LeftButton);
    // Exactly one entry also shows that neither render reported its preselected tab as a choice.
    EXPECT_EQ(selected, std::vector<PanelTab>{PanelTab::files});
}

TEST(PanelSectionTest, TheSummaryShowsOnlyWhileCollapsed)
{
    PanelSection section({.id = QStringLiteral("test-summary"), .icon = PanelIcon::Notes, .title = QStringLiteral("Notes")}, nullptr,
                         ScreenTheme{});
    EXPECT_FALSE(section.count()) << "no count, no chip";
    section.setSummary(QStringLiteral("2 lines"));
    EXPECT_FALSE(section.showsSummary());
    // A new section starts open, so the first toggle collapses it and the second opens it again.
    section.toggle();
    EXPECT_TRUE(section.showsSummary());
    section.setSummary(std::nullopt);
    EXPECT_FALSE(section.showsSummary()) << "a collapsed section without a summary shows an empty middle";
    section.toggle();
    EXPECT_EQ(section.header()->toolTip(), QStringLiteral("Collapse"));
}

TEST(PanelRulesTest, TabsAndSummariesFollowTheTable)
{
    EXPECT_EQ(panelTabsFor(false, false), (std::vector<PanelTab>{PanelTab::overview, PanelTab::files}));
    EXPECT_EQ(panelTabsFor(false, true).back(), PanelTab::costing);
    EXPECT_EQ(shownTab(PanelTab::costing, panelTabsFor(false, false)), PanelTab::overview);
    EXPECT_EQ(discussionSummary(0, 1), QStringLiteral("1 message"));
    EXPECT_EQ(discussionSummary(0, 4), QStringLiteral("4 messages"));
    // Unread wins over the total: 2 unread of 4 messages gives the unread text.
    EXPECT_EQ(discussionSummary(2, 4), QStringLiteral("2 unread"));
    EXPECT_EQ(discussionSummary(0, 0), QStringLiteral("No messages yet"));
    // A CRLF pair counts as one break and gives one space, not two.
    EXPECT_EQ(descriptionSummary(QStringLiteral("One\r\nTwo\nThree")), QStringLiteral("One Two Three"));
}

} // namespace
} // namespace oz::test
