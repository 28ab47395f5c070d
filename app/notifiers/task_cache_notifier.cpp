/*
 * Holds the paged task cache of one filter and publishes a new state for each change to it. Lanes
 * and counts come from the repository, realtime events come from the feed in batches, and the
 * user's edits go to the server before their result is shown. Task changes that start here are
 * also passed to the other holders through a callback. A generation number, raised by server news
 * and local changes, tells whether a lane fetch still under way can be joined. Each state is built
 * from the current one after the last await, so that changes made meanwhile are kept.
 */
#include "notifiers/task_cache_notifier.h"

#include "notifiers/task_cache_change.h"
#include "notifiers/task_event_feed.h"
#include "states/stage_move_rules.h"
#include "utils/exception_text.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace oz {
namespace {

// Wraps the worker's future as a task so that it can be awaited through tk::guarded; taking it by
// value keeps it alive in the coroutine.
QCoro::Task<TaskLane::Ptr> awaitLane(QFuture<TaskLane::Ptr> future)
{
    co_return co_await future;
}

bool isEmpty(const TaskCacheNotifier::Edit &edit)
{
    return !edit.name && !edit.date && !edit.newPrintSpecs && !edit.updatedPrintSpecs && !edit.deletePrintSpecId;
}

// The stages whose per-project counts differ between the two, a missing stage counting as
// none.
std::vector<TaskStatus> stagesWithChangedCounts(const TaskCounts &before, const TaskCounts &after)
{
    // Static, because the lambda returns a reference to it.
    static const std::map<QString, int> kNone;
    const auto countsOf = [](const TaskCounts &counts, TaskStatus stage) -> const std::map<QString, int> & {
        const auto found = counts.find(stage);
        return found == counts.end() ? kNone : found->second;
    };
    std::vector<TaskStatus> changed;
    for (TaskStatus stage : enumValues<TaskStatus>()) {
        // Whole maps are compared, so a project listed with 0 differs from a project not listed.
        if (countsOf(before, stage) != countsOf(after, stage))
            changed.push_back(stage);
    }
    return changed;
}

} // namespace

TaskCacheNotifier::TaskCacheNotifier(TaskFilter filter, std::shared_ptr<const TaskRepo> repo,
                                     std::shared_ptr<TaskEventFeed> feed, LastMessageLookup lastMessageOf,
                                     HeldElsewhere heldElsewhere)
    : StateNotifier(FilteredTaskCacheState::initial()), m_filter(std::move(filter)), m_repo(std::move(repo)),
      m_feed(std::move(feed)), m_lastMessageOf(std::move(lastMessageOf)), m_heldElsewhere(std::move(heldElsewhere))
{
    // Queued, so the state changes on a later turn and not inside the feed's own emit.
    connect(m_feed.get(), &TaskEventFeed::connectionStatus, this, &TaskCacheNotifier::onConnectionStatus, Qt::QueuedConnection);
    // Heard at once, applied at the turn's end: a burst of events is one new state, one render.
    connect(m_feed.get(), &TaskEventFeed::taskChanges, this, &TaskCacheNotifier::hearTaskChange, Qt::DirectConnection);
    connect(m_feed.get(), &TaskEventFeed::errors, this, &TaskCacheNotifier::onError, Qt::QueuedConnection);
    connect(m_feed.get(), &TaskEventFeed::reconnected, this, [this] { tk::launch(this, reloadShown()); }, Qt::QueuedConnection);
    // Fetching the counts sets the state at once, so it waits for the event loop rather than
    // running inside the constructor.
    QTimer::singleShot(0, this, [this] { tk::launch(this, fetchMetadataCounts()); });
}

QCoro::Task<> TaskCacheNotifier::loadPage(int index, TaskStatus status)
{
    Q_UNUSED(index) // every reply is the lane from its start, whatever page holds `index`
    if (const TaskLane *lane = state().cachedTasks.find(status); lane && lane->isLoaded())
        co_return;
    // A board opening asks for a lane's first page once for every card it lays out. An ask
    // joins the fetch out only when nothing the server said since could be missing from its
    // reply; a fetch that settled is out no more, so an ask after a failure asks again.
    if (const auto out = m_laneFetches.find(status); out != m_laneFetches.end() && out->second.generation == m_generation) {
        // Copied before the wait: the entry may be erased or replaced meanwhile, which would leave
        // the iterator dangling.
        const tk::Future<void> outcome = out->second.outcome;
        co_await outcome;
        co_return;
    }
    // The serial tells this fetch from a later one of the same lane. Say fetch 4 is out when an
    // event raises the generation: the next ask starts fetch 5 in its place, and when 4 settles it
    // finds serial 5 and leaves the entry alone.
    const std::uint64_t serial = ++m_fetchSerial;
    tk::Completer<void> outcome;
    // Recorded before the first wait, so that the next card asking in the same turn finds it.
    m_laneFetches.insert_or_assign(status, LaneFetch{.serial = serial, .generation = m_generation, .outcome = outcome.future()});
    // Out no more once it settled, or was dropped before it could; a later fetch of the lane
    // in its place stays out.
    const auto settled = qScopeGuard([self = QPointer(this), status, serial] {
        // The coroutine may be torn down after the holder is gone, and then there is no map to
        // clean.
        if (!self)
            return;
        if (const auto out = self->m_laneFetches.find(status); out != self->m_laneFetches.end() && out->second.serial == serial)
            self->m_laneFetches.erase(out);
    });
    try {
        auto fetching = tk::guarded(this, fetchLane(status));
        co_await fetching;
    } catch (...) {
        // The asks that joined fail with the same error as the one that started the fetch.
        outcome.completeError(std::current_exception());
        throw;
    }
    outcome.complete();
}

QCoro::Task<> TaskCacheNotifier::fetchLane(TaskStatus status)
{
    auto fetch = tk::guarded(this, m_repo->fetchV2(m_filter.projectId, status));
    std::vector<TaskRow> rows = co_await fetch;
    // Indexing thousands of rows is work for a worker too; the GUI thread only swaps the lane in.
    QFuture<TaskLane::Ptr> indexing =
        QtConcurrent::run([rows = std::move(rows)]() mutable { return TaskLane::loaded(std::move(rows)); });
    auto indexed = tk::guarded(this, awaitLane(std::move(indexing)));
    TaskLane::Ptr lane = co_await indexed;
    // The server's lane is the newest word on the shown tasks it holds.
    FilteredTaskCacheState::ShownTasks shown = state().shownTasks;
    // Shown tasks that this lane does not hold keep the copy they have. This runs before the lane
    // is moved into the new state.
    for (auto &[taskId, copy] : shown)
        if (const std::optional<std::size_t> position = lane->positionOf(taskId))
            copy = lane->at(*position);
    // Read after both waits, so that what events did to the other lanes meanwhile is kept.
    TaskLanes lanes = state().cachedTasks;
    lanes.set(status, std::move(lane));
    setState(state().copyWith({.cachedTasks = std::move(lanes), .shownTasks = std::move(shown)}));
}

QCoro::Task<> TaskCacheNotifier::fetchMetadataCounts()
{
    // Both ways out below clear this flag again.
    setState(state().copyWith({.isLoadingCounts = true}));
    try {
        auto fetch = tk::guarded(this, m_repo->getCounts());
        TaskCounts counts = co_await fetch;
        setState(state().copyWith(
            {.isLoadingCounts = false, .totalCounts = std::make_shared<const TaskCounts>(std::move(counts))}));
    } catch (const std::exception &error) {
        // Nobody awaits this fetch for its result, so the failure goes into the state, where the
        // views can show it.
        setState(state().copyWith({.error = QStringLiteral("Failed to load tasks: ") + textOf(error), .isLoadingCounts = false}));
    }
}

QCoro::Task<> TaskCacheNotifier::realignCounts()
{
    try {
        auto fetch = tk::guarded(this, m_repo->getCounts());
        TaskCounts counts = co_await fetch;
        // The new counts are newer than any lane fetch already out, so later asks must not join
        // one.
        ++m_generation;
        TaskLanes lanes = state().cachedTasks;
        // Compared with the counts as they stand now, not as they were when the request left. If
        // pending went from 2 to 3 for one project, only the pending lane is evicted and the
        // others stay on screen.
        for (TaskStatus stage : stagesWithChangedCounts(*state().totalCounts, counts))
            lanes.evict(stage);
        setState(state().copyWith(
            {.cachedTasks = std::move(lanes), .totalCounts = std::make_shared<const TaskCounts>(std::move(counts))}));
    } catch (const std::exception &error) {
        // The counts and lanes stay as they were.
        qInfo().noquote() << "[TaskCacheNotifier] Could not realign counts: " + textOf(error);
    }
}

QCoro::Task<> TaskCacheNotifier::reloadShown()
{
    // In place, lane by lane: nothing on screen empties or shows as loading meanwhile.
    ++m_generation;
    try {
        auto fetch = tk::guarded(this, m_repo->getCounts());
        TaskCounts counts = co_await fetch;
        setState(state().copyWith({.totalCounts = std::make_shared<const TaskCounts>(std::move(counts))}));
    } catch (const std::exception &error) {
        // A failure here does not stop the lanes below from reloading.
        qInfo().noquote() << "[TaskCacheNotifier] Could not reload the counts: " + textOf(error);
    }
    for (TaskStatus stage : enumValues<TaskStatus>()) {
        // Looked up afresh for each stage, since every reload replaces the state that the pointer
        // belongs to.
        const TaskLane *lane = state().cachedTasks.find(stage);
        if (!lane || !lane->isLoaded())
            continue;
        try {
            // Goes past loadPage(), which returns at once for a loaded lane. Each lane is awaited
            // before the next is asked for, and one that fails keeps its rows.
            auto fetching = tk::guarded(this, fetchLane(stage));
            co_await fetching;
        } catch (const std::exception &error) {
            qInfo().noquote() << "[TaskCacheNotifier] Could not reload a lane: " + textOf(error);
        }
    }
}

bool TaskCacheNotifier::updateLocalTask(const TaskRow &task)
{
    // Works on a copy; when the lanes do not take the row, nothing is published.
    TaskLanes lanes = state().cachedTasks;
    if (!lanes.updateLocalTask(task))
        return false;
    setState(state().copyWith({.cachedTasks = std::move(lanes)}));
    return true;
}

QCoro::Task<TaskRow> TaskCacheNotifier::getTaskById(int taskId)
{
    // A local copy answers without asking the server.
    if (TaskRow local = state().getLocalTask(taskId))
        co_return local;
    try {
        auto fetch = tk::guarded(this, m_repo->getTaskById(taskId));
        TaskRow row = co_await fetch;
        if (!row)
            co_return row;
        FilteredTaskCacheState::ShownTasks shown = state().shownTasks;
        const bool isShown = shown.contains(taskId);
        if (isShown)
            shown[taskId] = row;
        // The task may have come into a lane while the request was out.
        const auto location = state().cachedTasks.locate(taskId);
        // A row from the server does not enter a lane that lacks it; only the copy a view follows
        // is renewed.
        if (!location) {
            if (isShown)
                setState(state().copyWith({.shownTasks = std::move(shown)}));
            co_return row;
        }
        TaskLanes lanes = state().cachedTasks;
        auto counts = std::make_shared<TaskCounts>(*state().totalCounts);
        (*counts)[row->status()];
        if (location->stage == row->status()) {
            lanes.set(location->stage, lanes.find(location->stage)->withRowAt(location->position, row));
        } else {
            // The server has the task in another stage than the cache does, so neither lane can be
            // relied on. With the task cached as pending and fetched as printing, both lanes are
            // evicted and both stages' counts emptied, and no ask joins a lane fetch from before.
            ++m_generation;
            for (TaskStatus stage : {location->stage, row->status()}) {
                lanes.evict(stage);
                (*counts)[stage].clear();
            }
        }
        setState(state().copyWith({.cachedTasks = std::move(lanes), .shownTasks = std::move(shown), .totalCounts = std::move(counts)}));
        co_return row;
    } catch (const std::exception &error) {
        qInfo().noquote() << "Error loading task by ID: " + textOf(error);
        throw;
    }
}

QCoro::Task<> TaskCacheNotifier::update(TaskRow task, Edit edit)
{
    // Held across the wait, so the marks set before sending are cleared on the same object however
    // often the state is replaced meanwhile.
    const std::shared_ptr<TaskEditMarks> marks = state().edits;
    std::optional<int> nameChange;
    if (edit.name) {
        if (state().canUpdateName(*edit.name, task->id()))
            nameChange = marks->newNameChangeEvent();
        else
            edit.name.reset(); // two cached tasks of one name would be told apart by nothing
    }
    qInfo().noquote() << "[TaskCacheNotifier] update, name: " + edit.name.value_or(QStringLiteral("null"))
                             + ", date: " + (edit.date ? edit.date->toIso8601String() : QStringLiteral("null"));
    // A refused name may have been the whole edit. No mark is left behind here, because a name
    // that got its mark is still in the edit and makes it non-empty.
    if (isEmpty(edit))
        co_return;
    // The marks are set before sending, since the server's echo may arrive ahead of its reply and
    // looks for them.
    if (edit.newPrintSpecs) {
        std::vector<int> tempLocalIds;
        for (const PrintSpec &spec : *edit.newPrintSpecs)
            tempLocalIds.push_back(spec.id());
        marks->addCurrentlyCreatingSpecs(task->id(), tempLocalIds);
    }
    if (edit.deletePrintSpecId)
        marks->addCurrentlyDeletingSpec(*edit.deletePrintSpecId);
    try {
        auto sending = tk::guarded(this, m_repo->update(*task, {.date = edit.date,
                                                                .deletePrintSpecId = edit.deletePrintSpecId,
                                                                .name = edit.name,
                                                                .newPrintSpecs = edit.newPrintSpecs,
                                                                .updatedPrintSpecs = edit.updatedPrintSpecs}));
        co_await sending;
    } catch (...) {
        // Nothing is under way any more: a mark left behind would show a spec as deleting or
        // being created, or hold back the name's echo, for good.
        if (nameChange)
            marks->removeTaskNameChangeEvent(*nameChange);
        if (edit.deletePrintSpecId)
            marks->forgetDeletingSpec(*edit.deletePrintSpecId);
        if (edit.newPrintSpecs)
            for (const PrintSpec &spec : *edit.newPrintSpecs)
                marks->forgetCreatingSpec(task->id(), spec.id());
        throw;
    }
    if (nameChange)
        marks->removeTaskNameChangeEvent(*nameChange);
    if (edit.deletePrintSpecId)
        marks->specDeleted(*edit.deletePrintSpecId);
    // Specs change through the server's echo, which carries their ids; a name and a date are
    // shown as they were sent.
    if (edit.name || edit.date) {
        publishTaskChange(task->id(), [name = edit.name, date = edit.date](Task &edited) {
            if (name)
                edited.name = *name;
            if (date)
                edited.created = *date;
        });
    }
}

QCoro::Task<> TaskCacheNotifier::progressStage(TaskStatus status, TaskRow task, bool isStageForward)
{
    // The stage rules are asked before the server is. No change is shown until the server has
    // accepted the move.
    if (const std::optional<QString> refusal = stageMoveRefusal(task.get(), status))
        failWithText(*refusal);
    auto move = tk::guarded(this, m_repo->progressStage(task->id(), status, isStageForward));
    co_await move;
    // The moved task as the views show it: an echo that came first already says so.
    publishTaskChange(task->id(), [status](Task &moved) {
        if (moved.status() != status)
            moved.setStatus(status);
    }, task);
    // Judged by the row the caller passed in, so a printer that an echo has already cleared in the
    // cache is still released.
    if (!task->printerId)
        co_return;
    try {
        auto release = tk::guarded(this, unassignPrinter(status, task));
        co_await release;
        qInfo().noquote() << "Progressed task " + QString::number(task->id()) + " to " + nameText(status)
                                 + " status and unassigned printer";
    } catch (const std::exception &) {
        // The stage move stands; the printer keeps the job until its next release.
    }
}

QCoro::Task<> TaskCacheNotifier::unassignPrinter(TaskStatus status, TaskRow task)
{
    auto release = tk::guarded(this, m_repo->unassignPrinter(task->id(), status));
    co_await release;
    // One change for both paths below, so this cache and the other holders end with the same task.
    const TaskChange released = [status](Task &cached) {
        cached.printerId.reset();
        cached.setStatus(status);
    };
    // A task no lane holds and no view shows has no copy here to change, but the other holders
    // may hold one.
    if (!state().shownTask(task->id())) {
        if (m_heldElsewhere)
            m_heldElsewhere(task->id(), released);
        co_return;
    }
    publishTaskChange(task->id(), released);
}

QCoro::Task<TaskRow> TaskCacheNotifier::startPrint(QString printerId, TaskRow task)
{
    if (const std::optional<QString> refusal = printStartRefusal(task.get()))
        failWithText(*refusal);
    auto start = tk::guarded(this, m_repo->startPrint(printerId, task->id()));
    co_await start;
    // The passed row is the fallback: when no lane holds the task and no view shows it, the caller
    // still gets back a row that says printing.
    co_return publishTaskChange(task->id(), [printerId](Task &printing) {
        printing.printerId = printerId;
        printing.setStatus(TaskStatus::printing);
    }, task);
}

QCoro::Task<TaskCacheNotifier::BillingChange> TaskCacheNotifier::setBillingStatus(BillingStatus status, bool stopPrinting,
                                                                                  TaskRow task)
{
    auto sending = tk::guarded(this, m_repo->setBillingStatus(task->id(), status, stopPrinting));
    // The server says whether printing stopped, and only that answer sends the task back to
    // waitingPrinting; the stopPrinting wish alone does not.
    const bool stopped = co_await sending;
    TaskRow billed = publishTaskChange(task->id(), [status, stopped](Task &changed) {
        changed.billingStatus = status;
        if (stopped) {
            changed.printerId.reset();
            changed.setStatus(TaskStatus::waitingPrinting);
        }
    }, task);
    co_return BillingChange{.task = std::move(billed), .stoppedPrinting = stopped};
}

QCoro::Task<> TaskCacheNotifier::updateMessageReadStatus(int taskId)
{
    try {
        if (!state().shownTask(taskId) || !m_lastMessageOf)
            co_return;
        const std::optional<Message> last = m_lastMessageOf(taskId);
        if (!last)
            co_return;
        // The unread count is cleared before the server is told, and a failed request does not
        // bring it back.
        publishTaskChange(taskId, [](Task &read) { read.unreadCount = 0; });
        auto sending = tk::guarded(this, m_repo->updateMessageReadStatus(last->id, taskId));
        co_await sending;
    } catch (const std::exception &) {
        // Marking read is a courtesy to the discussion; nothing waits on it.
    }
}

void TaskCacheNotifier::leaveDiscussion(int taskId)
{
    // Sent without a message id and without waiting for the outcome.
    tk::launch(this, m_repo->updateMessageReadStatus(std::nullopt, taskId));
}

TaskRow TaskCacheNotifier::publishTaskChange(int taskId, const TaskChange &change, const TaskRow &uncached)
{
    // This cache changes first and its row is the one returned; the other holders then apply the
    // same change to their own copies.
    TaskRow changed = changeHere(taskId, change, uncached);
    if (m_heldElsewhere)
        m_heldElsewhere(taskId, change);
    return changed;
}

TaskRow TaskCacheNotifier::changeHeldTask(int taskId, const TaskChange &change)
{
    // The entry for a change made by another holder. It does not pass the change on, or two
    // holders would send it back and forth without end.
    return changeHere(taskId, change, {});
}

TaskRow TaskCacheNotifier::changeHere(int taskId, const TaskChange &change, const TaskRow &uncached)
{
    // Rows are shared between states, so a change is made on a copy that becomes a new row.
    const auto changedCopy = [&change](const TaskRow &row) {
        Task task = *row;
        change(task);
        return makeTaskRow(std::move(task));
    };
    // A lane fetch already out may bring a reply from before this change, so later asks must not
    // join it.
    ++m_generation;
    // Read before the change, to tell below whether the view shows the very row the lane held.
    const TaskRow cached = state().getLocalTask(taskId);
    TaskLanes lanes = state().cachedTasks;
    TaskRow changed = lanes.changeTask(taskId, change);
    FilteredTaskCacheState::ShownTasks shown = state().shownTasks;
    if (const auto entry = shown.find(taskId); entry != shown.end()) {
        // The shown copy may be newer than the lane's (an echo's, a fetch's): it changes itself.
        TaskRow &copy = entry->second;
        // If lane and view share row A, both get the one changed A. If the view has a newer row B,
        // B is changed on its own and the lane keeps its changed A. A shown entry without a row
        // takes the lane's result, else the caller's changed row, else stays null.
        if (!copy || copy == cached)
            copy = changed ? changed : uncached ? changedCopy(uncached) : TaskRow();
        else
            copy = changedCopy(copy);
        // The result is the lane's row if there is one, then the shown copy, then the caller's row
        // with the change applied.
        if (!changed)
            changed = copy;
    }
    if (!changed && uncached)
        changed = changedCopy(uncached);
    setState(state().copyWith({.cachedTasks = std::move(lanes), .shownTasks = std::move(shown)}));
    return changed;
}

TaskCacheNotifier::Follow TaskCacheNotifier::follow(int taskId, TaskRow seed)
{
    // Only the first follower adds the shown copy; later ones just raise the number. Two views on
    // task 7 count 1 and then 2, and the copy goes when the second of them ends.
    if (m_followers[taskId]++ == 0) {
        FilteredTaskCacheState::ShownTasks shown = state().shownTasks;
        const TaskRow cached = state().getLocalTask(taskId);
        // The cached row wins over the seed, which serves only when no local copy exists.
        shown[taskId] = cached ? cached : std::move(seed);
        setState(state().copyWith({.shownTasks = std::move(shown)}));
    }
    return Follow(this, taskId);
}

void TaskCacheNotifier::unfollow(int taskId)
{
    // An id without followers is ignored, and the shown copy stays while at least one follower is
    // left.
    const auto followers = m_followers.find(taskId);
    if (followers == m_followers.end() || --followers->second > 0)
        return;
    m_followers.erase(followers);
    FilteredTaskCacheState::ShownTasks shown = state().shownTasks;
    shown.erase(taskId);
    setState(state().copyWith({.shownTasks = std::move(shown)}));
}

void TaskCacheNotifier::removeDeletedTask(int taskId)
{
    // What the server's word on the deletion will do, done now; that word then finds nothing.
    TaskChangeEvent deletion;
    deletion.type = TaskChangeType::deleted;
    deletion.taskId = taskId;
    onTaskChange(deletion);
}

TaskCacheNotifier::Follow::Follow(TaskCacheNotifier *cache, int taskId) : m_cache(cache), m_taskId(taskId) {}

// The source is left without a cache, so its destructor ends nothing and each follow is given back
// once.
TaskCacheNotifier::Follow::Follow(Follow &&other) noexcept
    : m_cache(std::exchange(other.m_cache, nullptr)), m_taskId(other.m_taskId)
{
}

TaskCacheNotifier::Follow &TaskCacheNotifier::Follow::operator=(Follow &&other) noexcept
{
    // Without this check, assigning a follow to itself would end it. The old follow is ended
    // before the new one is taken over.
    if (this != &other) {
        end();
        m_cache = std::exchange(other.m_cache, nullptr);
        m_taskId = other.m_taskId;
    }
    return *this;
}

TaskCacheNotifier::Follow::~Follow()
{
    end();
}

void TaskCacheNotifier::Follow::end()
{
    // Cleared before the call, so a second end(), such as the destructor's after an explicit one,
    // does nothing.
    if (TaskCacheNotifier *cache = std::exchange(m_cache, nullptr))
        cache->unfollow(m_taskId);
}

void TaskCacheNotifier::onTaskChange(const TaskChangeEvent &event)
{
    onTaskChanges({event});
}

void TaskCacheNotifier::onTaskChanges(const std::vector<TaskChangeEvent> &events)
{
    // Raised even if no event changes this cache: the server has spoken, and a fetch already out
    // may not know of it.
    ++m_generation;
    std::optional<FilteredTaskCacheState> next;
    bool realign = false;
    for (const TaskChangeEvent &event : events) {
        // Each event builds on the result of the one before. With 3 pending tasks in a project,
        // two creations there give 4 and then 5, published as one state.
        TaskCacheChange change = TaskCacheChange::apply(next ? *next : state(), event);
        if (change.next)
            next = std::move(change.next);
        realign = realign || change.realignCounts;
    }
    if (next)
        setState(std::move(*next));
    // Asked once for the whole batch and on a later turn, after the state is out, because
    // realignCounts() compares the server's counts with the published ones.
    if (realign)
        QTimer::singleShot(0, this, [this] { tk::launch(this, realignCounts()); });
}

void TaskCacheNotifier::hearTaskChange(const TaskChangeEvent &event)
{
    m_heardEvents.push_back(event);
    // Only the first event of a batch queues the call. Of three events heard in one turn, the
    // second and third just join the list, and the one call applies all three in the order heard.
    if (m_heardEvents.size() > 1)
        return;
    // The list is emptied before its events are applied, so an event heard during that work starts
    // a new batch with a call of its own.
    QMetaObject::invokeMethod(this, [this] { onTaskChanges(std::exchange(m_heardEvents, {})); }, Qt::QueuedConnection);
}

void TaskCacheNotifier::onConnectionStatus(ConnectionStatus status)
{
    setState(state().copyWith({.connectionStatus = status}));
}

void TaskCacheNotifier::onError(const QString &text)
{
    // An error also ends the loading display, so that the views do not go on waiting for counts.
    setState(state().copyWith({.error = text, .isLoadingCounts = false}));
}

} // namespace oz
