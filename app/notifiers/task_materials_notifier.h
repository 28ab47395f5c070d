#pragma once
// The holder of one task's materials (taskMaterialsProvider(taskId)): loads them, records a use
// of stock and removes one, and loads them again after each change the server accepted, so what
// the section shows is the server's. Failures of a load stay in its phase; those of a change go
// to the caller.
#include "core/repositories/task_materials_repo.h"
#include "states/task_materials_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace oz {

class TaskMaterialsNotifier final : public tk::StateNotifier<TaskMaterialsState>
{
public:
    TaskMaterialsNotifier(std::shared_ptr<const TaskMaterialsRepo> repo, int taskId);

    // The task's materials in place of the held ones; a failure keeps them and fails the phase.
    [[nodiscard]] QCoro::Task<> load();
    // Records the use and answers true once the server took it; the materials then load again,
    // and the state says `recording` until they did. One record at a time: while one is under
    // way another sends nothing and answers false.
    [[nodiscard]] QCoro::Task<bool> record(QString productId, double quantity, std::optional<QString> warehouseId,
                                           std::optional<QString> notes);
    // Removes the record; once the server took it the materials load again.
    [[nodiscard]] QCoro::Task<> remove(QString recordId);

private:
    [[nodiscard]] QCoro::Task<> reloadAfterRecord();
    void setRecording(bool recording);

    std::shared_ptr<const TaskMaterialsRepo> m_repo;
    int m_taskId;
};

} // namespace oz
