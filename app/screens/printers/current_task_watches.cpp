/*
 * Keeps one cache subscription per printing printer, with the last row it delivered, in a map by
 * printer id. follow() brings the map in step with a new printer list, and taskOf() only reads it.
 */
#include "screens/printers/current_task_watches.h"

#include "providers/task_cache_provider.h"

#include <unordered_set>

namespace oz {

CurrentTaskWatches::CurrentTaskWatches(tk::Ref ref, std::function<void(const QString &)> changed, QObject *parent)
    : QObject(parent)
    , m_ref(std::move(ref))
    , m_changed(std::move(changed))
{
}

void CurrentTaskWatches::follow(const std::vector<Printer> &printers)
{
    m_following = true;
    std::unordered_set<QString> printing;
    for (const Printer &printer : printers) {
        const std::optional<int> taskId = printer.currentJobId();
        if (!taskId)
            continue;
        printing.insert(printer.id);
        auto held = m_watches.find(printer.id);
        // A watch on the same task is kept with its row. If a printer moves from task 7 to 9, the
        // old watch is closed and erased, and taskOf() gives null until the new one delivers.
        if (held != m_watches.end() && held->second.taskId == *taskId)
            continue;
        if (held != m_watches.end()) {
            held->second.subscription.close();
            m_watches.erase(held);
        }
        Watch &watch = m_watches[printer.id];
        // The entry is in the map before select() runs, because the callback finds it there by id
        // and drops values for unknown printers.
        watch.taskId = *taskId;
        const int id = *taskId;
        watch.subscription = m_ref.select(
            taskCacheProvider(TaskFilter{}), [id](const FilteredTaskCacheState &state) { return state.getLocalTask(id); }, this,
            [this, printerId = printer.id](const TaskRow &task) {
                auto found = m_watches.find(printerId);
                if (found == m_watches.end() || found->second.task == task)
                    return;
                found->second.task = task;
                // A watch's first value arrives while the page follows its printers, and the
                // page renders after that anyway.
                if (!m_following && m_changed)
                    m_changed(printerId);
            });
    }
    // Drops the printers that the pass above did not meet with a current task, including those no
    // longer listed.
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        if (printing.contains(it->first)) {
            ++it;
            continue;
        }
        it->second.subscription.close();
        it = m_watches.erase(it);
    }
    m_following = false;
}

TaskRow CurrentTaskWatches::taskOf(const QString &printerId) const
{
    const auto found = m_watches.find(printerId);
    return found == m_watches.end() ? nullptr : found->second.task;
}

} // namespace oz
