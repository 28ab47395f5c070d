/*
 * Turns a task, the user's rights and the time into the texts, colours and choices the panel
 * displays. Nothing is stored and the clock is not read here, so equal arguments give equal
 * answers. An empty optional tells the caller there is nothing to show. The callout and the header
 * hint both test a cancelled billing before the stage, and must keep the same order to agree with
 * each other.
 */
#include "screens/task_panel/panel_rules.h"

#include "components/stage_table.h"
#include "core/theme/theme_tokens.h"
#include "states/stage_move_rules.h"

#include <algorithm>
#include <chrono>

namespace oz {
namespace {

PanelCallout redCallout(PanelIcon icon, const char *title, const char *body)
{
    // Decoded as UTF-8 because some of the texts hold a middle dot, which is not ASCII.
    return {icon, colours::kDangerInk, colours::kDangerTint, QString::fromUtf8(title), QString::fromUtf8(body)};
}

PanelCallout amberCallout(PanelIcon icon, const char *title, const char *body)
{
    return {icon, colours::kWarningInk, colours::kWarningSoft, QString::fromUtf8(title), QString::fromUtf8(body)};
}

bool billingCancelled(const Task &task)
{
    return task.billingStatus == BillingStatus::cancelled;
}

} // namespace

QString panelTabLabel(PanelTab tab)
{
    switch (tab) {
    case PanelTab::overview:
        return QStringLiteral("Overview");
    case PanelTab::files:
        return QStringLiteral("Files");
    // Leaves the switch for the return below, so the function has a result on each path without a
    // default that would hide a newly added tab from compiler warnings.
    case PanelTab::costing:
        break;
    }
    return QStringLiteral("Costing");
}

std::vector<PanelTab> panelTabsFor(bool canPriceQuotes, bool canRecordMaterials)
{
    // Overview is in each list, which is what makes it a valid fallback in shownTab().
    std::vector<PanelTab> tabs{PanelTab::overview, PanelTab::files};
    if (canPriceQuotes || canRecordMaterials)
        tabs.push_back(PanelTab::costing);
    return tabs;
}

PanelTab shownTab(PanelTab remembered, const std::vector<PanelTab> &tabs)
{
    // A remembered Costing tab falls back to Overview for a user without either right; the
    // remembered value itself is not changed here.
    return std::ranges::find(tabs, remembered) != tabs.end() ? remembered : PanelTab::overview;
}

std::optional<PanelCallout> statusCallout(TaskStatus status)
{
    switch (status) {
    case TaskStatus::blocked:
        return redCallout(PanelIcon::Blocked, "This task is blocked", "Re-initialize it once the blocker is cleared.");
    case TaskStatus::paused:
        return amberCallout(PanelIcon::Pause, "This task is paused", "Re-initialize it to pick the work back up.");
    case TaskStatus::revision:
        return amberCallout(PanelIcon::Replay, "Needs revision", "Changes were requested on this design.");
    default:
        return std::nullopt;
    }
}

std::optional<PanelCallout> calloutFor(const Task &task)
{
    // Has to come before the wider test below, which is also true for a printing task and would
    // hide that the job is still running.
    if (billingCancelled(task) && task.status() == TaskStatus::printing)
        return redCallout(PanelIcon::PrintingOff, "Billing cancelled · still printing",
                          "The job is still on its printer. It can only be finished or stopped; other stages are locked.");
    if (billingCancelled(task))
        return redCallout(PanelIcon::Blocked, "Billing cancelled · stages locked",
                          "This task stays in its stage. Change the billing status to move it again.");
    return statusCallout(task.status());
}

HeaderHint headerHint(const Task &task)
{
    // The narrower case goes first here too, as in calloutFor().
    if (billingCancelled(task) && task.status() == TaskStatus::printing)
        return {QStringLiteral("Finish or stop the print"), std::nullopt};
    if (billingCancelled(task))
        return {QStringLiteral("Stages locked"), std::nullopt};
    switch (task.status()) {
    case TaskStatus::completed:
        return {QStringLiteral("All phases complete"), std::nullopt};
    case TaskStatus::paused:
    case TaskStatus::blocked:
        return {QStringLiteral("Re-initialize to resume"), std::nullopt};
    default:
        break;
    }
    // Every status left has a next stage; the whole stage table names it, whoever is signed in.
    const std::optional<TaskStatus> next = nextStage(task.status());
    // Only the label is read from the stage's entry, so an empty theme is enough. Without a next
    // stage the hint would be just "Next: ".
    return {QStringLiteral("Next: "), next ? std::optional(stageInfo(*next, ScreenTheme{}).label) : std::nullopt};
}

bool isDueSoon(const std::optional<DateTime> &due, const DateTime &now)
{
    // A due time equal to now is not before it and still counts as due soon.
    if (!due || due->isBefore(now))
        return false;
    const auto ahead = std::chrono::duration_cast<std::chrono::hours>(*due - now);
    // Both steps round down, first to whole hours, then to whole days. 95 hours 59 minutes becomes
    // 95, then 3, and shows the badge; 96 hours becomes 4 and does not. The badge thus covers just
    // under four days.
    return ahead.count() / 24 <= 3;
}

std::optional<int> specsCount(const Task &task)
{
    const int count = int(task.printSpecs.size());
    // Zero becomes "none", so the header gets no chip instead of one reading 0.
    return count > 0 ? std::optional(count) : std::nullopt;
}

QString specsSummary(const Task &task)
{
    const int count = int(task.printSpecs.size());
    if (count == 0)
        return QStringLiteral("No sizes yet");
    int pieces = 0;
    for (const PrintSpec &spec : task.printSpecs)
        pieces += spec.quantity.value_or(0);
    QString summary = QString::number(count) + (count == 1 ? QStringLiteral(" size") : QStringLiteral(" sizes"));
    if (pieces >= 1)
        summary += QStringLiteral(" · ") + QString::number(pieces) + QStringLiteral(" pcs");
    return summary;
}

std::optional<QString> shownDescription(const Task &task)
{
    QString trimmed = task.description.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(std::move(trimmed));
}

QString descriptionSummary(const QString &description)
{
    QString oneLine = description;
    // The pair goes first, so a Windows line end becomes one blank; replacing its two characters
    // separately would leave two. An empty line between paragraphs still leaves two blanks.
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return oneLine;
}

QString discussionSummary(int unreadCount, int messageCount)
{
    // Unread messages take precedence over the total: 2 unread of 5 reads "2 unread", and the
    // total shows only once nothing is unread.
    if (unreadCount >= 1)
        return QString::number(unreadCount) + QStringLiteral(" unread");
    if (messageCount < 1)
        return QStringLiteral("No messages yet");
    return QString::number(messageCount) + (messageCount == 1 ? QStringLiteral(" message") : QStringLiteral(" messages"));
}

} // namespace oz
