/*
 * Renders hand-built DesignOverview values through DesignOverviewView and checks what the widget
 * tree then shows: tile values and alerts, captions, row limits, spacing and empty states. Each
 * test fills just the fields it needs, calls render and, before reading positions, layOutView.
 * Widgets are found by type, object name or title, partly through the shared role helpers. Two of
 * the tests render again into the same view, so they also check that earlier content gives way to
 * the new.
 */
#include "screens/shell/overview/design/design_overview_view.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_status_group_list.h"
#include "components/dashboard/dash_task_row.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/design/design_revision_card.h"
#include "tests/app/screens/shell/overview/role_view_probes.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Several empty states can stand in one view, so the title tells them apart. findChildren searches
// the whole subtree, the first match wins, and null means that no empty state has this title.
const EmptyState *designEmptyState(const QWidget &inside, const QString &title)
{
    for (const EmptyState *empty : inside.findChildren<EmptyState *>())
        if (empty->title() == title)
            return empty;
    return nullptr;
}

TEST(DesignOverviewView, TheQueueUnderItsRevisions)
{
    struct Case {
        const char *name;
        int revisions;
        bool groups;
        bool alerts;
        const char *emptyTitle; // shown under "My Queue", or none
    };
    // The empty text depends on the revisions too: with none the queue is "clear", with two and no
    // groups there is merely "Nothing queued".
    const Case cases[] = {
        {"nothing at all", 0, false, false, "Queue is clear"},
        {"two revisions over an empty queue", 2, false, true, "Nothing queued"},
        {"fifteen revisions, all listed", 15, true, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DesignOverview overview;
        overview.myQueue.revisionTasks = roleTasks(c.revisions, "revision");
        // One group of three tasks, so the header and the "In my queue" tile must read 3 even
        // beside fifteen revisions.
        if (c.groups)
            overview.myQueue.statusGroups = {{.status = QStringLiteral("designing"), .tasks = roleTasks(3, "designing")}};
        DesignOverviewView view;
        view.render(overview);
        layOutView(view);
        const DashSectionHeader *header = roleHeader(view, "My Queue");
        ASSERT_TRUE(header);
        EXPECT_EQ(header->count(), c.groups ? 3 : 0) << "revision tasks are not counted";
        EXPECT_EQ(roleTile(view, "In my queue")->value(), QString::number(c.groups ? 3 : 0));
        EXPECT_EQ(roleTile(view, "Needs revision")->value(), QString::number(c.revisions));
        EXPECT_EQ(roleTile(view, "Needs revision")->alert(), c.alerts);
        const auto *revision = view.findChild<DesignRevisionCard *>();
        // Checks both directions: a card without revisions fails just as a missing card does.
        ASSERT_EQ(revision != nullptr, c.revisions > 0);
        if (revision) {
            EXPECT_EQ(revision->count(), c.revisions);
            EXPECT_EQ(revision->findChildren<DashTaskRow *>().size(), c.revisions);
            const auto *list = view.findChild<DashStatusGroupList *>();
            ASSERT_TRUE(list);
            // QRect::bottom() is y + height - 1, hence the + 1. A card at y 40 with height 100 has
            // bottom 139, so the list must start at 152. Both positions are relative to a parent,
            // so the sum needs the two widgets to share one origin.
            EXPECT_EQ(list->y(), revision->geometry().bottom() + 1 + 12) << "the queue 12 points under the revision card";
        }
        const EmptyState *empty = c.emptyTitle ? designEmptyState(view, c.emptyTitle) : nullptr;
        EXPECT_EQ(empty != nullptr, c.emptyTitle != nullptr);
    }
}

TEST(DesignOverviewView, HandoffAndAttentionCaptions)
{
    DesignOverview overview;
    // Six tasks exceed the four rows the section lists, and multiSpecTasks stays empty, so its
    // caption must be absent.
    overview.handoff.missingSpecTasks = roleTasks(6, "clientApproved");
    overview.attention.blockedOrPausedTasks = roleTasks(2, "blocked");
    DesignOverviewView view;
    view.render(overview);
    layOutView(view);
    const auto *handoff = view.findChild<QWidget *>(QStringLiteral("designHandoff"));
    ASSERT_TRUE(handoff);
    const DashLabelChip *missing = roleCaption(*handoff, "MISSING PRINT SPEC");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->colour(), QColor(colours::kWarning));
    EXPECT_FALSE(roleCaption(*handoff, "MULTI-STAGE \u2013 REVIEW"));
    EXPECT_EQ(handoff->findChildren<DashTaskRow *>().size(), 4) << "the first 4 of 6";
    const auto *attention = view.findChild<QWidget *>(QStringLiteral("designAttention"));
    ASSERT_TRUE(attention);
    const DashLabelChip *blocked = roleCaption(*attention, "BLOCKED OR PAUSED");
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->y(), 10 + 8) << "blocked alone keeps its 8 points";
    EXPECT_EQ(blocked->colour(), QColor(colours::kDanger));
    EXPECT_FALSE(roleCaption(*attention, "AWAITING CLIENT RESPONSE"));

    // The same view now gets the opposite data: the missing-spec group goes and the multi-stage
    // group comes, while the attention section loses everything and must fall back to its empty
    // state.
    overview.handoff.missingSpecTasks.clear();
    overview.handoff.multiSpecTasks = roleTasks(1, "designing");
    overview.attention = {};
    view.render(overview);
    layOutView(view);
    // Looked up again after the render, so the test doesn't depend on the old section widget
    // surviving it.
    handoff = view.findChild<QWidget *>(QStringLiteral("designHandoff"));
    const DashLabelChip *multi = roleCaption(*handoff, "MULTI-STAGE \u2013 REVIEW");
    ASSERT_TRUE(multi);
    EXPECT_EQ(multi->colour(), QColor(colours::kPrimary));
    attention = view.findChild<QWidget *>(QStringLiteral("designAttention"));
    EXPECT_TRUE(designEmptyState(*attention, "Clear runway"));

    view.render(DesignOverview{});
    EXPECT_TRUE(designEmptyState(*view.findChild<QWidget *>(QStringLiteral("designHandoff")), "Print-ready"));
}

TEST(DesignOverviewView, UnreadMessagesAndDeadlines)
{
    DesignOverview overview;
    // Three threads, yet the tile must read 0: it adds up unreadCount and doesn't count threads.
    // Setting one count to 3 further down gives 0 + 0 + 3 = 3.
    overview.messages.unreadThreadTasks = roleTasks(3);
    overview.upcomingDeadlines = roleTasks(10, "designing");
    DesignOverviewView view;
    view.render(overview);
    layOutView(view);
    EXPECT_EQ(roleTile(view, "Unread messages")->value(), "0");
    EXPECT_FALSE(roleTile(view, "Unread messages")->alert()) << "threads whose counts sum to 0";
    const auto *more = view.findChild<QLabel *>(QStringLiteral("dashTaskListMore"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->text(), "+ 2 more");
    // Counting under the label's own parent keeps rows of other sections out: 8 rows shown and 2
    // in the label make up the 10 deadlines.
    EXPECT_EQ(more->parentWidget()->findChildren<DashTaskRow *>().size(), 8);

    overview.messages.unreadThreadTasks[2].unreadCount = 3;
    // A count above zero raises the alert on the unread tile but not on this one.
    overview.handoff.readyForPrintCount = 5;
    view.render(overview);
    EXPECT_EQ(roleTile(view, "Unread messages")->value(), "3");
    EXPECT_TRUE(roleTile(view, "Unread messages")->alert());
    EXPECT_EQ(roleTile(view, "Ready to hand off")->value(), "5");
    EXPECT_FALSE(roleTile(view, "Ready to hand off")->alert());
}

} // namespace
} // namespace oz::test
