/*
 * Works out the next cache state from one task event without touching the published one. The event
 * is first matched to a cached or shown task, then a working copy of the lanes and counts takes
 * the changes its kind calls for. The copy of a task that a view shows is brought up to date next,
 * and print spec marks are settled last. A new state comes out only when something changed; the
 * edit marks are the exception, being written directly because successive states share them.
 */
#include "notifiers/task_cache_change.h"

#include <QLoggingCategory>

#include <algorithm>

namespace oz {
namespace {

// The per-event diagnostics; a run that applies many events turns them off with
// "ozmira.taskcache.debug=false".
Q_LOGGING_CATEGORY(lcTaskCache, "ozmira.taskcache")

bool isDetail(TaskChangeType type)
{
    return type == TaskChangeType::statusChanged || type == TaskChangeType::assigneeAdded
           || type == TaskChangeType::assigneeRemoved || type == TaskChangeType::nameUpdated;
}

bool hasChange(const TaskChangeEvent &event, const char *key)
{
    return event.changes && event.changes->is_object() && event.changes->contains(key);
}

std::optional<TaskStatus> previousStatus(const TaskChangeEvent &event)
{
    // With no previous status, or one that is not a string, the caller cannot tell which stage
    // lost the task and asks for a realignment instead.
    if (!hasChange(event, "previousStatus"))
        return std::nullopt;
    const tk::Json &name = event.changes->at("previousStatus");
    return name.is_string() ? enumFromName<TaskStatus>(name.get<std::string>()) : std::nullopt;
}

std::optional<std::pair<int, int>> newPrintSpec(const TaskChangeEvent &event)
{
    if (!hasChange(event, "newPrintSpec"))
        return std::nullopt;
    const tk::Json &spec = event.changes->at("newPrintSpec");
    if (!spec.is_object() || !spec.contains("tempLocalId") || !spec.contains("id") || !spec["tempLocalId"].is_number_integer()
        || !spec["id"].is_number_integer())
        return std::nullopt;
    // First the temporary id, then the lasting one: {"tempLocalId": 3, "id": 41} gives (3, 41).
    // Both must be integers, or the event counts as carrying no new spec.
    return std::pair{spec["tempLocalId"].get<int>(), spec["id"].get<int>()};
}

// The working copies of one event: lanes are copied as pointers, the counts only when one moves.
class WorkingCopy
{
public:
    // Keeps a reference to the state, so the state must live until publish() has run.
    explicit WorkingCopy(const FilteredTaskCacheState &state) : m_state(state), m_lanes(state.cachedTasks) {}

    void modifyCount(TaskStatus stage, const QString &projectId, int delta)
    {
        // The published counts are shared with other holders of the state, so the first move
        // copies them and later moves change that copy.
        if (!m_counts)
            m_counts = std::make_shared<TaskCounts>(*m_state.totalCounts);
        int &count = (*m_counts)[stage][projectId];
        // A project not yet counted starts at 0. The clamp keeps 0 - 1 at 0 and 999999 + 1 at
        // 999999.
        count = std::clamp(count + delta, 0, TaskCacheChange::kMaxCount);
    }
    void evict(TaskStatus stage) { m_lanes.evict(stage); }

    bool updateLocalTask(const TaskRow &task) { return m_lanes.updateLocalTask(task); }

    // Moves the lanes and counts out, so it is called once, after the last change.
    [[nodiscard]] FilteredTaskCacheState publish(std::optional<FilteredTaskCacheState::ShownTasks> shown)
    {
        FilteredTaskCacheState::Changes changes{.cachedTasks = std::move(m_lanes), .shownTasks = std::move(shown)};
        if (m_counts)
            changes.totalCounts = std::move(m_counts);
        return m_state.copyWith(std::move(changes));
    }

private:
    const FilteredTaskCacheState &m_state;
    TaskLanes m_lanes;
    std::shared_ptr<TaskCounts> m_counts;
};

} // namespace

TaskCacheChange TaskCacheChange::apply(const FilteredTaskCacheState &state, const TaskChangeEvent &event)
{
    qCDebug(lcTaskCache).noquote() << "[TaskCacheNotifier] _handleTaskChange: " + textForm(event.type) + ", taskId: "
                              + (event.taskId ? QString::number(*event.taskId) : QStringLiteral("null"));
    const TaskChangeType type = event.type;
    if (type == TaskChangeType::newProject || type == TaskChangeType::deleteProject || type == TaskChangeType::projectUpdated)
        return {};
    // A deletion may name only its task's id: the cached copy says where it was.
    const bool deletion = type == TaskChangeType::deleted;
    if (!event.task && !(deletion && event.taskId))
        return {}; // any other task event without its task cannot be applied
    // The guard above leaves at least one source for the id, so the final 0 is never reached.
    const int taskId = event.taskId.value_or(event.task ? event.task->id() : 0);
    const auto located = state.cachedTasks.locate(taskId);
    const TaskRow task = event.task ? makeTaskRow(*event.task) : state.cachedTasks.task(taskId);
    // Only a deletion can go on without a row, and only when a view shows the task.
    if (!task && !state.shownTasks.contains(taskId))
        return {};
    // The fallbacks serve that deletion alone; its branch touches the counts only for a located
    // task, so they are never counted.
    const TaskStatus stage = task ? task->status() : TaskStatus::pending;
    const QString projectId = task ? task->projectId : QString();

    WorkingCopy copy(state);
    TaskCacheChange result;
    bool changed = false;
    try {
        switch (type) {
        case TaskChangeType::created:
            // A task already in a lane has been counted, so a repeated creation adds nothing.
            if (!located) {
                copy.modifyCount(stage, projectId, +1);
                copy.evict(stage);
                changed = true;
            }
            break;
        case TaskChangeType::updated:
            if (located && located->stage == stage) {
                copy.updateLocalTask(task);
                changed = true;
            } else if (located) {
                // A task cached as pending that arrives as printing takes 1 from pending, adds 1
                // to printing and evicts both lanes.
                copy.modifyCount(located->stage, projectId, -1);
                copy.modifyCount(stage, projectId, +1);
                copy.evict(located->stage);
                copy.evict(stage);
                changed = true;
            } else if (hasChange(event, "status")) {
                // No lane holds the task, so only the event itself can say which stage it left.
                const std::optional<TaskStatus> previous = previousStatus(event);
                if (previous && *previous != stage) {
                    copy.modifyCount(*previous, projectId, -1);
                    copy.modifyCount(stage, projectId, +1);
                    copy.evict(*previous);
                } else {
                    // The stage that lost the task is unknown here. The new stage's lane is still
                    // evicted, and the counts wait for the server's.
                    result.realignCounts = true;
                }
                copy.evict(stage);
                changed = true;
            }
            break;
        case TaskChangeType::deleted:
            // A second word on the same deletion finds no location, so the count drops only once.
            if (located) {
                copy.modifyCount(located->stage, projectId, -1);
                copy.evict(located->stage);
                changed = true;
            }
            break;
        default: // the four detail kinds
            if (located)
                changed = copy.updateLocalTask(task);
            else
                qCInfo(lcTaskCache).noquote() << "[TaskCacheNotifier] Task " + QString::number(taskId)
                                         + " resides in an unrendered dead region. Discarding payload.";
            break;
        }

        // A shown task follows every echo of it, cached or not; a deleted one has no copy left.
        std::optional<FilteredTaskCacheState::ShownTasks> shown;
        // The entry stays under its id even when the row becomes null, so the view that follows
        // the task can see that it is gone.
        if (type != TaskChangeType::created && state.shownTasks.contains(taskId)) {
            shown = state.shownTasks;
            (*shown)[taskId] = deletion ? TaskRow() : task;
            changed = true;
        }

        if (type == TaskChangeType::updated || isDetail(type)) {
            // The first rule that matches: a completion is the project holder's to count.
            const bool completion = hasChange(event, "status") && stage == TaskStatus::completed;
            if (!completion) {
                if (const auto spec = newPrintSpec(event)) {
                    // The marks changed: the editor shows the server's id once the state is out,
                    // whether a lane holds the task or not.
                    state.edits->initializeCurrentlyCreatingSpec(task->id(), spec->first, spec->second);
                    changed = true;
                } else if (hasChange(event, "deletePrintSpecId")) {
                    (void)copy.updateLocalTask(task);
                    // For a plain update the switch above has already settled whether anything
                    // changed.
                    changed = changed || isDetail(type);
                }
            }
        }
        if (changed)
            result.next = copy.publish(std::move(shown));
    } catch (const std::logic_error &refusal) {
        // The lanes and counts worked on were copies, so dropping them leaves the published ones
        // as they were.
        qCInfo(lcTaskCache).noquote() << QString::fromUtf8(refusal.what());
        return {};
    }
    return result;
}

} // namespace oz
