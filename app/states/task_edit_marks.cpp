/*
 * Keeps the marks of task edits still under way: name changes, print specs being created and print
 * specs being deleted. A created spec is marked under its temporary id, later gets its server id,
 * and is then removed by that server id. A deletion is marked by spec id with a confirmed flag,
 * and only a confirmed mark lets removeCurrentlyDeletingSpec take the spec out of a list.
 */
#include "states/task_edit_marks.h"

#include <algorithm>

namespace oz {

int TaskEditMarks::newNameChangeEvent()
{
    const int number = int(m_names.size()) + 1;
    m_names.push_back({number});
    return number;
}

void TaskEditMarks::removeTaskNameChangeEvent(int number)
{
    std::erase_if(m_names, [number](const TaskNameChangeEventUnderway &event) { return event.number == number; });
}

void TaskEditMarks::addCurrentlyCreatingSpecs(int taskId, const std::vector<int> &tempLocalIds)
{
    std::vector<CreatingPrintSpecID> &marks = m_creating[taskId];
    // The server id stays unset until initializeCurrentlyCreatingSpec fills it in.
    for (int tempLocalId : tempLocalIds)
        marks.push_back({tempLocalId, std::nullopt});
}

void TaskEditMarks::initializeCurrentlyCreatingSpec(int taskId, int tempLocalId, int serverId)
{
    for (CreatingPrintSpecID &mark : m_creating[taskId]) {
        if (mark.tempLocalId == tempLocalId)
            mark.id = serverId;
    }
}

void TaskEditMarks::removeCurrentlyCreatingSpec(int taskId, int serverId)
{
    const auto marks = m_creating.find(taskId);
    // A mark without a server id equals no number, so it stays until
    // initializeCurrentlyCreatingSpec has run for it.
    if (marks != m_creating.end())
        std::erase_if(marks->second, [serverId](const CreatingPrintSpecID &mark) { return mark.id == serverId; });
}

// Works by the temporary id, so it can drop a mark that never received a server id.
void TaskEditMarks::forgetCreatingSpec(int taskId, int tempLocalId)
{
    const auto marks = m_creating.find(taskId);
    if (marks != m_creating.end())
        std::erase_if(marks->second, [tempLocalId](const CreatingPrintSpecID &mark) { return mark.tempLocalId == tempLocalId; });
}

bool TaskEditMarks::isCurrentlyCreatingSpec(int taskId, int specId) const
{
    const auto marks = m_creating.find(taskId);
    return marks != m_creating.end()
           && std::ranges::any_of(marks->second, [specId](const CreatingPrintSpecID &mark) { return mark.tempLocalId == specId; });
}

void TaskEditMarks::mark(int specId, bool confirmed)
{
    // Each spec has at most one deletion mark: marking it again overwrites the flag, so false can
    // also withdraw a confirmation.
    const auto found = std::ranges::find(m_deleting, specId, &std::pair<int, bool>::first);
    if (found != m_deleting.end())
        found->second = confirmed;
    else
        m_deleting.emplace_back(specId, confirmed);
}

void TaskEditMarks::forgetDeletingSpec(int specId)
{
    std::erase_if(m_deleting, [specId](const std::pair<int, bool> &mark) { return mark.first == specId; });
}

bool TaskEditMarks::isCurrentlyDeletingSpec(int specId) const
{
    return std::ranges::find(m_deleting, specId, &std::pair<int, bool>::first) != m_deleting.end();
}

// Removes at most one spec per call. With marks 5 (unconfirmed), 7 and 9 (both confirmed) and
// specs 4, 9, 7, it skips 5, removes 7, reports position 2 and leaves 9 for another call.
void TaskEditMarks::removeCurrentlyDeletingSpec(const std::function<void(std::size_t position)> &removed,
                                                std::vector<PrintSpec> &specs)
{
    for (auto mark = m_deleting.begin(); mark != m_deleting.end(); ++mark) {
        if (!mark->second)
            continue;
        const auto spec = std::ranges::find_if(specs, [&](const PrintSpec &candidate) { return candidate.id() == mark->first; });
        // A confirmed mark whose spec is not in this list is kept, and the search goes on to the
        // next mark.
        if (spec == specs.end())
            continue;
        // Taken before the erase, which invalidates the iterator; it is the place the spec held in
        // the list before removal.
        const auto position = std::size_t(spec - specs.begin());
        m_deleting.erase(mark);
        specs.erase(spec);
        // Called last, when the mark and the spec are both gone. The return must follow, since
        // erasing the mark invalidated the loop's iterator.
        removed(position);
        return;
    }
}

} // namespace oz
