#pragma once
// The bookkeeping of task edits in flight: name edits waiting for their echo, print specs
// being created (temporary id, later the server's id) and print specs being deleted (false
// while under way, true once confirmed). The edit operations and their echoes change it in
// place without publishing, so one instance is shared by a holder's successive states; the
// print-spec editor reads it when it renders. GUI thread only.
#include "core/models/print_spec.h"
#include "states/creating_print_spec_id.h"
#include "states/task_name_change_event_underway.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace oz {

class TaskEditMarks final
{
public:
    // Name edits.
    [[nodiscard]] int newNameChangeEvent();
    void removeTaskNameChangeEvent(int number);
    [[nodiscard]] const std::vector<TaskNameChangeEventUnderway> &taskNameChangeEventsUnderway() const { return m_names; }

    // Print specs being created.
    void addCurrentlyCreatingSpecs(int taskId, const std::vector<int> &tempLocalIds);
    void initializeCurrentlyCreatingSpec(int taskId, int tempLocalId, int serverId);
    void removeCurrentlyCreatingSpec(int taskId, int serverId);
    // Drops the marks of a creation the server refused: nothing of it is under way any more.
    void forgetCreatingSpec(int taskId, int tempLocalId);
    [[nodiscard]] bool isCurrentlyCreatingSpec(int taskId, int specId) const;
    [[nodiscard]] const std::map<int, std::vector<CreatingPrintSpecID>> &currentlyCreatingSpecs() const { return m_creating; }

    // Print specs being deleted, in the order they were marked.
    void addCurrentlyDeletingSpec(int specId) { mark(specId, false); }
    void specDeleted(int specId) { mark(specId, true); }
    void forgetDeletingSpec(int specId);
    [[nodiscard]] bool isCurrentlyDeletingSpec(int specId) const;
    [[nodiscard]] const std::vector<std::pair<int, bool>> &currentlyDeletingSpecs() const { return m_deleting; }
    // Handles one confirmed deletion among `specs`: drops its mark and the spec, then calls
    // `removed` with the spec's former position. Later calls handle the next one.
    void removeCurrentlyDeletingSpec(const std::function<void(std::size_t position)> &removed, std::vector<PrintSpec> &specs);

private:
    void mark(int specId, bool confirmed);

    std::vector<TaskNameChangeEventUnderway> m_names;
    std::map<int, std::vector<CreatingPrintSpecID>> m_creating;
    std::vector<std::pair<int, bool>> m_deleting;
};

} // namespace oz
