/*
 * Works out which board stages are hidden and which stage groups are expanded. Groups are known by
 * their index in one fixed table, and a group's on, partial or off state is derived from its
 * hidden stages, not kept. Changes return an altered copy. Both lists can be turned into strings
 * for storage and back, and reading drops unknown entries and repeats.
 */
#include "states/board_stage_choice.h"

#include "core/wire/enum_names.h"

#include <algorithm>

namespace oz {
namespace {

template<class T>
bool holds(const std::vector<T> &values, const T &value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Removes only the first match, so it relies on the list holding a value at most once.
template<class T>
void toggle(std::vector<T> &values, const T &value)
{
    const auto found = std::find(values.begin(), values.end(), value);
    if (found != values.end())
        values.erase(found);
    else
        values.push_back(value);
}

// Gives null outside 0 to 4. Callers need this because a stored group number is not checked
// against the table.
const StageGroup *groupAt(int group)
{
    return group >= 0 && group < int(stageGroups().size()) ? &stageGroups()[std::size_t(group)] : nullptr;
}

} // namespace

const std::array<StageGroup, 5> &stageGroups()
{
    using S = TaskStatus;
    // Expanded groups are stored by position here, so reordering the rows would change which
    // groups a saved choice opens.
    static const std::array<StageGroup, 5> groups{
        StageGroup{"Design", 0xFF8B5CF6, {S::pending, S::designing, S::waitingApproval, S::clientApproved, S::revision}},
        StageGroup{"Production", 0xFF2563EB, {S::waitingPrinting, S::printing, S::printingCompleted, S::finishing, S::productionCompleted}},
        StageGroup{"Delivery", 0xFF0EA5E9, {S::waitingDelivery, S::delivery, S::delivered}},
        StageGroup{"Installation", 0xFF10B981, {S::waitingInstallation, S::installing, S::completed}},
        StageGroup{"Other", 0xFF94A3B8, {S::blocked, S::paused}}};
    return groups;
}

bool BoardStageChoice::isHidden(TaskStatus status) const
{
    return holds(hiddenStatuses, status);
}

bool BoardStageChoice::isExpanded(int group) const
{
    return holds(expandedGroups, group);
}

bool BoardStageChoice::groupFullyOn(int group) const
{
    const StageGroup *found = groupAt(group);
    return found && std::none_of(found->statuses.begin(), found->statuses.end(), [this](TaskStatus s) { return isHidden(s); });
}

// Delivery has three stages: one or two hidden make it partial, none means fully on, and three
// means off.
bool BoardStageChoice::groupPartial(int group) const
{
    const StageGroup *found = groupAt(group);
    if (!found)
        return false;
    const auto hidden = std::count_if(found->statuses.begin(), found->statuses.end(), [this](TaskStatus s) { return isHidden(s); });
    return hidden > 0 && hidden < std::ptrdiff_t(found->statuses.size());
}

BoardStageChoice BoardStageChoice::withHideEmptyToggled() const
{
    BoardStageChoice next = *this;
    next.hideEmpty = !hideEmpty;
    return next;
}

BoardStageChoice BoardStageChoice::withStageToggled(TaskStatus status) const
{
    BoardStageChoice next = *this;
    toggle(next.hiddenStatuses, status);
    return next;
}

// A partial group is first shown in full: with only delivered hidden, one toggle shows all of
// Delivery and the next hides its three stages.
BoardStageChoice BoardStageChoice::withGroupToggled(int group) const
{
    const StageGroup *found = groupAt(group);
    if (!found)
        return *this;
    BoardStageChoice next = *this;
    // Decided once, before the loop changes anything, so that all stages of the group go the same
    // way.
    const bool hideAll = groupFullyOn(group);
    for (TaskStatus status : found->statuses) {
        if (hideAll && !next.isHidden(status))
            next.hiddenStatuses.push_back(status);
        else if (!hideAll)
            std::erase(next.hiddenStatuses, status);
    }
    return next;
}

BoardStageChoice BoardStageChoice::withExpandToggled(int group) const
{
    BoardStageChoice next = *this;
    toggle(next.expandedGroups, group);
    return next;
}

// Expanded groups stay as they are.
BoardStageChoice BoardStageChoice::withAllStagesShown() const
{
    BoardStageChoice next = *this;
    next.hiddenStatuses.clear();
    next.hideEmpty = false;
    return next;
}

QStringList storedHiddenStatuses(const std::vector<TaskStatus> &hidden)
{
    QStringList stored;
    for (TaskStatus status : hidden)
        stored.append(nameText(status));
    return stored;
}

QStringList storedExpandedGroups(const std::vector<int> &groups)
{
    QStringList stored;
    for (int group : groups)
        stored.append(QString::number(group));
    return stored;
}

// A missing value reads like an empty list, so nothing is hidden.
std::vector<TaskStatus> hiddenStatusesFromStored(const std::optional<QStringList> &stored)
{
    std::vector<TaskStatus> hidden;
    for (const QString &entry : stored.value_or(QStringList()))
        if (const std::optional<TaskStatus> status = enumFromName<TaskStatus>(entry.toStdString()); status && !holds(hidden, *status))
            hidden.push_back(*status);
    return hidden;
}

// Reads " 2", "x", "2" as the single group 2. A number outside the table is kept, but matches no
// group.
std::vector<int> expandedGroupsFromStored(const std::optional<QStringList> &stored)
{
    std::vector<int> groups;
    for (const QString &entry : stored.value_or(QStringList())) {
        bool ok = false;
        const int group = entry.trimmed().toInt(&ok);
        if (ok && !holds(groups, group))
            groups.push_back(group);
    }
    return groups;
}

} // namespace oz
