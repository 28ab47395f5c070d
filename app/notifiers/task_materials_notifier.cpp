#include "notifiers/task_materials_notifier.h"

#include "utils/exception_text.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <exception>
#include <utility>

namespace oz {

TaskMaterialsNotifier::TaskMaterialsNotifier(std::shared_ptr<const TaskMaterialsRepo> repo, int taskId)
    : StateNotifier(TaskMaterialsState{}), m_repo(std::move(repo)), m_taskId(taskId)
{
}

QCoro::Task<> TaskMaterialsNotifier::load()
{
    TaskMaterialsState asked = state();
    asked.phase = LoadPhase::loading();
    setState(std::move(asked));
    try {
        auto loading = tk::guarded(this, m_repo->load(m_taskId));
        TaskMaterials loaded = co_await loading;
        TaskMaterialsState next = state();
        next.materials = std::move(loaded);
        next.phase = LoadPhase::loaded();
        setState(std::move(next));
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &error) {
        TaskMaterialsState next = state();
        next.phase = LoadPhase::failed(textOf(error));
        setState(std::move(next));
    }
}

QCoro::Task<bool> TaskMaterialsNotifier::record(QString productId, double quantity, std::optional<QString> warehouseId,
                                                std::optional<QString> notes)
{
    if (state().recording)
        co_return false;
    setRecording(true);
    try {
        auto recording = tk::guarded(this, m_repo->record(m_taskId, std::move(productId), quantity, std::move(warehouseId), std::move(notes)));
        co_await recording;
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &) {
        setRecording(false);
        throw;
    }
    tk::launch(this, reloadAfterRecord());
    co_return true;
}

QCoro::Task<> TaskMaterialsNotifier::reloadAfterRecord()
{
    auto reloading = tk::guarded(this, load());
    co_await reloading;
    setRecording(false);
}

QCoro::Task<> TaskMaterialsNotifier::remove(QString recordId)
{
    auto removing = tk::guarded(this, m_repo->remove(m_taskId, std::move(recordId)));
    co_await removing;
    tk::launch(this, load());
}

void TaskMaterialsNotifier::setRecording(bool recording)
{
    TaskMaterialsState next = state();
    next.recording = recording;
    setState(std::move(next));
}

} // namespace oz
