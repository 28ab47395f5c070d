/*
 * Builds the design dashboard as a fresh tree of widgets on each render and hands it to showBody,
 * which puts it in place of the one before. The figures, the queue, the two half-width cards and
 * the deadlines are made first, then stacked in one column. No widget is updated in place, so a
 * pointer to one inside the body is good until the next render at most.
 */
#include "screens/shell/overview/design/design_overview_view.h"

#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_status_group_list.h"
#include "components/dashboard/dash_task_list_card.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/design/design_revision_card.h"

#include <QVBoxLayout>

namespace oz {

// Rendering an empty overview gives the view a body from the start, made of zero figures and empty
// cards, before a response has come.
DesignOverviewView::DesignOverviewView(ScreenTheme theme, QWidget *parent) : OverviewColumnView(std::move(theme), parent)
{
    setObjectName(QStringLiteral("designOverviewView"));
    render(DesignOverview{});
}

void DesignOverviewView::render(const OverviewResponse &response)
{
    // A response without a design part leaves the present body standing instead of clearing it.
    if (response.design)
        render(*response.design);
}

// Figures are taken from the full lists, while the cards below may show fewer rows; with nine
// tasks to revise the tile says 9. Colours for the tiles are resolved through the theme here,
// whereas the task groups take plain colour values that overviewCaptionedCard resolves later.
void DesignOverviewView::render(const DesignOverview &overview)
{
    const ScreenTheme &look = theme();
    const QColor purple = look(DashTheme::kDesignAccent);
    const DesignQueue &queue = overview.myQueue;
    const qint64 unread = overview.messages.totalUnreadCount();
    QWidget *figures = overviewKpiRow(
        {{.label = QStringLiteral("In my queue"), .value = QString::number(queue.allTasksCount()), .icon = dashIcons::kBrush, .colour = purple},
         {.label = QStringLiteral("Needs revision"), .value = QString::number(queue.revisionTasks.size()), .icon = dashIcons::kReplay,
          .colour = purple, .alert = !queue.revisionTasks.empty()},
         {.label = QStringLiteral("Ready to hand off"), .value = QString::number(overview.handoff.readyForPrintCount), .icon = dashIcons::kTruck,
          .colour = look(colours::kSuccess)},
         {.label = QStringLiteral("Unread messages"), .value = QString::number(unread), .icon = dashIcons::kChatUnread, .colour = purple,
          .alert = unread > 0}},
        look);

    const DesignHandoff &handoff = overview.handoff;
    // The limit applies to each caption by itself, so this card can hold up to four tasks under
    // each of its two captions, eight in all. The empty card is built every time and its ownership
    // passes along with the call: it comes back as the result when both groups have no tasks, and
    // is deleted otherwise.
    QWidget *handoffCard = overviewTaskGroups(
        {{.caption = QStringLiteral("MISSING PRINT SPEC"), .colour = colours::kWarning, .icon = dashIcons::kError,
          .tasks = overviewFirstTasks(handoff.missingSpecTasks, kCaptionRows)},
         {.gapBefore = 8, .caption = QStringLiteral("MULTI-STAGE \u2013 REVIEW"), .colour = colours::kPrimary, .icon = dashIcons::kLayers,
          .tasks = overviewFirstTasks(handoff.multiSpecTasks, kCaptionRows)}},
        overviewEmptyCard(QStringLiteral("Print-ready"), QStringLiteral("All approved work has complete specs"), dashIcons::kTaskDone, look), look);
    // Works like the handoff card: a caption whose list is empty is left out with its gap, and the
    // "Clear runway" card appears when both lists are empty.
    const DesignAttention &attention = overview.attention;
    QWidget *attentionCard = overviewTaskGroups(
        {{.caption = QStringLiteral("AWAITING CLIENT RESPONSE"), .colour = colours::kWarning,
          .tasks = overviewFirstTasks(attention.stalledApprovalTasks, kCaptionRows)},
         {.gapBefore = 8, .caption = QStringLiteral("BLOCKED OR PAUSED"), .colour = colours::kDanger,
          .tasks = overviewFirstTasks(attention.blockedOrPausedTasks, kCaptionRows)}},
        overviewEmptyCard(QStringLiteral("Clear runway"), QStringLiteral("Nothing stalled or blocked right now"), dashIcons::kCheckCircle, look), look);
    // The whole list is handed over with a row limit, where the captioned cards get lists cut
    // beforehand.
    auto *deadlines = new DashTaskListCard({.title = QStringLiteral("Next 7 days"), .tasks = overview.upcomingDeadlines,
                                            .emptyTitle = QStringLiteral("Nothing due soon"),
                                            .emptyMessage = QStringLiteral("You're clear for the next 7 days"),
                                            .emptyIcon = dashIcons::kCalendarCheck, .rowLimit = kDeadlineRows, .accent = purple},
                                           look);

    // Named after the call so that the name lands on whichever card came back, the filled one or
    // the empty one.
    handoffCard->setObjectName(QStringLiteral("designHandoff"));
    attentionCard->setObjectName(QStringLiteral("designAttention"));
    // The blocks have no parent until the layouts adopt them here, so each must end up in the
    // column or it would be left without an owner.
    showBody(overviewColumn(
        {figures, overviewSection(QStringLiteral("My Queue"), queue.allTasksCount(), purple, queueBlock(queue), look),
         overviewHalves(overviewSection(QStringLiteral("Handoff Readiness"), std::nullopt, std::nullopt, handoffCard, look),
                        overviewSection(QStringLiteral("Attention Needed"), std::nullopt, std::nullopt, attentionCard, look)),
         overviewSection(QStringLiteral("Upcoming Deadlines"), std::nullopt, std::nullopt, deadlines, look)}));
}

// Returns a new widget without a parent, for the caller to place. The empty card stands in when
// there are neither status groups nor revision tasks; with revision tasks alone, the revision card
// is still followed by the group list, which is given its own empty texts.
QWidget *DesignOverviewView::queueBlock(const DesignQueue &queue) const
{
    if (queue.statusGroups.empty() && queue.revisionTasks.empty())
        return overviewEmptyCard(QStringLiteral("Queue is clear"), QStringLiteral("New work assigned to you will show up here"),
                                 dashIcons::kMeditation, theme());
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("designQueue"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The card and its 12-point gap come together, so without revision tasks the group list starts
    // at the very top.
    if (!queue.revisionTasks.empty()) {
        column->addWidget(new DesignRevisionCard(queue.revisionTasks, theme()));
        column->addSpacing(12);
    }
    column->addWidget(new DashStatusGroupList(queue.statusGroups, QStringLiteral("Nothing queued"), QStringLiteral("No tasks in this stage right now"),
                                              theme()));
    return block;
}

} // namespace oz
