/*
 * Sends each change to the repository first and launches a load only once it succeeded, so the
 * held materials are replaced whole and never edited here. Coroutines can overlap, so each
 * publication starts from the state current at that moment and alters just its own fields.
 */
#include "notifiers/task_materials_notifier.h"


#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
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
    const tk::ErrorHandler intoPhase = [this](std::exception_ptr error) {
        TaskMaterialsState next = state();
        next.phase = LoadPhase::failed(tk::describeError(error));
        setState(std::move(next));
    };
    auto loading = tk::guarded(this, m_repo->load(m_taskId));
    std::optional<TaskMaterials> loaded = co_await tk::guardedCall(std::move(loading), intoPhase);
    // Empty means intoPhase has already published the failure; the held materials stay.
    if (!loaded)
        co_return;
    // Read again after the await: a record begun meanwhile may have set `recording`, which an
    // older copy would undo.
    TaskMaterialsState next = state();
    next.materials = std::move(*loaded);
    next.phase = LoadPhase::loaded();
    setState(std::move(next));
}

QCoro::Task<bool> TaskMaterialsNotifier::record(QString productId, double quantity, std::optional<QString> warehouseId,
                                                std::optional<QString> notes)
{
    // No await lies between this check and setting the flag, so a second call cannot slip in.
    if (state().recording)
        co_return false;
    setRecording(true);
    // Clears the flag before the error reaches the caller, so a retry is not refused.
    const tk::ErrorHandler notRecording = [this](std::exception_ptr) { setRecording(false); };
    auto recording = tk::guarded(this, m_repo->record(m_taskId, std::move(productId), quantity, std::move(warehouseId), std::move(notes)));
    (void)co_await tk::guardedCall(std::move(recording), notRecording, tk::AfterFailure::rethrow);
    tk::launch(this, reloadAfterRecord());
    co_return true;
}

QCoro::Task<> TaskMaterialsNotifier::reloadAfterRecord()
{
    auto reloading = tk::guarded(this, load());
    co_await reloading;
    // Reached after a failed fetch too, since load turns that into a phase; otherwise record would
    // keep answering false.
    setRecording(false);
}

QCoro::Task<> TaskMaterialsNotifier::remove(QString recordId)
{
    auto removing = tk::guarded(this, m_repo->remove(m_taskId, std::move(recordId)));
    // A failure throws here, so no load follows it.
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
