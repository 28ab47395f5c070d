/*
 * Keeps a list of tasks in memory and republishes it whenever a server answer or a feed event
 * alters it. Changes arrive two ways: coroutines await a repository call and then fold in its
 * result, while the feed's signals are queued and handled on a later turn of the event loop. Both
 * edit a copy of the rows and hand it to setState, so a published list is never altered in place.
 * Because events can run while a coroutine waits, the state must be read again after a co_await; a
 * copy taken before it would undo what came in between.
 */
#include "notifiers/task_notifier.h"

#include "notifiers/task_event_feed.h"
#include "utils/exception_text.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace oz {
namespace {

// The "new" value of one key of a changes map, when it is there and not null.
const tk::Json *newValue(const tk::Json &changes, const char *key)
{
    const auto entry = changes.find(key);
    if (entry == changes.end() || !entry->is_object())
        return nullptr;
    const auto value = entry->find("new");
    // The pointer leads into `changes` itself, so it must not be kept longer than that map.
    return value == entry->end() || value->is_null() ? nullptr : &*value;
}

// A missing key, a null and a value that is not text all give none, so callers cannot tell an
// explicit null from a key that was not sent.
std::optional<QString> textChange(const tk::Json &changes, const char *key)
{
    const tk::Json *value = newValue(changes, key);
    return value && value->is_string() ? std::optional(QString::fromStdString(value->get<std::string>())) : std::nullopt;
}

// Goes through textChange, so a date sent as a number is ignored just like a missing one.
std::optional<DateTime> dateChange(const tk::Json &changes, const char *key)
{
    const std::optional<QString> text = textChange(changes, key);
    return text ? DateTime::parse(*text) : std::nullopt;
}

// The task with the six fields a status event may carry as {"key": {"new": value}}.
Task withChanges(const Task &task, const tk::Json &changes)
{
    Task::Changes fields{.name = textChange(changes, "name"),
                         .description = textChange(changes, "description"),
                         .dueDate = dateChange(changes, "dueDate"),
                         .dateCompleted = dateChange(changes, "completedAt")};
    if (const std::optional<QString> status = textChange(changes, "status"))
        fields.status = enumFromName<TaskStatus>(status->toStdString());
    // Priorities arrive counted from one while enum positions count from zero: 1 becomes position
    // 0, 3 becomes position 2. Text and fractions are ignored.
    if (const tk::Json *priority = newValue(changes, "priority"); priority && priority->is_number_integer())
        fields.priority = enumFromPosition<TaskPriority>(priority->get<long long>() - 1);
    return task.copyWith(fields);
}

} // namespace

TaskNotifier::TaskNotifier(std::shared_ptr<const TaskRepo> repo, std::shared_ptr<TaskEventFeed> feed)
    : StateNotifier(TaskState{}), m_repo(std::move(repo)), m_feed(std::move(feed))
{
    // With `this` as the context object, Qt drops these connections when the holder is destroyed,
    // so the lambdas cannot run on a dead holder.
    connect(m_feed.get(), &TaskEventFeed::connectionStatus, this,
            [this](ConnectionStatus status) { setState(state().copyWith({.connectionStatus = status})); }, Qt::QueuedConnection);
    // The arriving list replaces the held one as a whole; nothing is merged, so rows that are not
    // in it are gone afterwards.
    connect(m_feed.get(), &TaskEventFeed::taskList, this, [this](const std::vector<Task> &tasks) {
        std::vector<TaskRow> rows;
        rows.reserve(tasks.size());
        for (const Task &task : tasks)
            rows.push_back(makeTaskRow(task));
        setState(state().copyWith({.tasks = std::move(rows), .isLoading = false}));
    }, Qt::QueuedConnection);
    connect(m_feed.get(), &TaskEventFeed::taskChanges, this, &TaskNotifier::onTaskChange, Qt::QueuedConnection);
    // The filter is empty until loadTasks is first called, so a reconnect before that requests
    // nothing.
    connect(m_feed.get(), &TaskEventFeed::reconnected, this, [this] {
        if (m_listFilter)
            loadTasks(*m_listFilter);
    }, Qt::QueuedConnection);
    // The error text is the client's to show; the holder only stops waiting.
    connect(m_feed.get(), &TaskEventFeed::errors, this,
            [this](const QString &) { setState(state().copyWith({.isLoading = false})); }, Qt::QueuedConnection);
}

// Only builds the new list; the caller publishes it. A matching task is copied, changed and
// wrapped in a new row, because the old row is still shared with the current state. The loop does
// not stop at the first match, and an unknown id returns the list as it was.
template<class Change>
std::vector<TaskRow> TaskNotifier::withTaskChanged(int taskId, Change change) const
{
    std::vector<TaskRow> rows = state().tasks;
    for (TaskRow &row : rows) {
        if (row->id() != taskId)
            continue;
        Task task = *row;
        change(task);
        row = makeTaskRow(std::move(task));
    }
    return rows;
}

QCoro::Task<> TaskNotifier::loadAll()
{
    setState(state().copyWith({.selectedTask = state().selectedTask, .allPhase = LoadPhase::loading()}));
    // Records the failure in the phase for whoever watches the state; the rethrow asked for below
    // also passes it to the awaiting caller, so the line that stores the rows is reached only on
    // success.
    const tk::ErrorHandler intoPhase = [this](std::exception_ptr error) {
        setState(state().copyWith({.selectedTask = state().selectedTask, .allPhase = LoadPhase::failed(tk::describeError(error))}));
    };
    auto fetch = tk::guarded(this, m_repo->fetchAllTasks());
    std::vector<TaskRow> rows = *co_await tk::guardedCall(std::move(fetch), intoPhase, tk::AfterFailure::rethrow);
    // A task that an event added during the wait stays only if the server's list contains it too.
    setState(state().copyWith({.tasks = std::move(rows), .allPhase = LoadPhase::loaded()}));
}

QCoro::Task<TaskRow> TaskNotifier::getTaskById(int taskId)
{
    // A held row is returned without asking the server; callers that need the stored version must
    // go to the repository.
    if (TaskRow held = state().taskById(taskId))
        co_return held;
    try {
        auto fetch = tk::guarded(this, m_repo->getTaskById(taskId));
        TaskRow row = co_await fetch;
        // Leaving here keeps null rows out of the list, which the loops over the held tasks
        // dereference without a check.
        if (!row)
            co_return row;
        // Read after the wait, not before: an event may have added this very task meanwhile, and
        // appending blindly would hold it twice.
        std::vector<TaskRow> rows = state().tasks;
        const auto held = std::ranges::find_if(rows, [taskId](const TaskRow &candidate) { return candidate->id() == taskId; });
        if (held != rows.end())
            *held = row;
        else
            rows.push_back(row);
        setState(state().copyWith({.tasks = std::move(rows)}));
        co_return row;
    } catch (const std::exception &error) {
        qInfo().noquote() << "Error loading task by ID: " + QString::fromUtf8(error.what());
        // The bare throw passes on the original exception with its own type.
        throw;
    }
}

QCoro::Task<> TaskNotifier::fetchProductionScheduleToday()
{
    setState(state().copyWith({.selectedTask = state().selectedTask, .todayPhase = LoadPhase::loading()}));
    const tk::ErrorHandler intoPhase = [this](std::exception_ptr error) {
        setState(state().copyWith({.selectedTask = state().selectedTask, .todayPhase = LoadPhase::failed(tk::describeError(error))}));
    };
    auto fetch = tk::guarded(this, m_repo->getProductionScheduleToday());
    std::vector<TaskRow> scheduled = *co_await tk::guardedCall(std::move(fetch), intoPhase, tk::AfterFailure::rethrow);
    std::vector<TaskRow> rows = state().tasks;
    // Held copies go first so that no id appears twice once the schedule is appended. Scheduled
    // tasks therefore move to the end: held 1, 2, 3 with scheduled 2, 4 gives 1, 3, 2, 4.
    std::erase_if(rows, [&scheduled](const TaskRow &held) {
        return std::ranges::any_of(scheduled, [&held](const TaskRow &row) { return row->id() == held->id(); });
    });
    rows.insert(rows.end(), scheduled.begin(), scheduled.end());
    setState(state().copyWith({.tasks = std::move(rows), .todayPhase = LoadPhase::loaded()}));
}

void TaskNotifier::updateUnreadCount(const TaskState::UnreadChange &change)
{
    setState(state().updateUnreadCount(change));
}

// `change` runs on separate copies, once for the selection and once for each matching row, so it
// must give the same result each time and not count its calls. List and selection are published in
// one setState, so watchers never see them disagree about the task.
void TaskNotifier::changeHeldTask(int taskId, const std::function<void(Task &)> &change)
{
    TaskRow selection = state().selectedTask;
    if (selection && selection->id() == taskId) {
        Task selected = *selection;
        change(selected);
        selection = makeTaskRow(std::move(selected));
    }
    setState(state().copyWith({.tasks = withTaskChanged(taskId, change), .selectedTask = std::move(selection)}));
}

QCoro::Task<> TaskNotifier::startPrint(QString printerId, int taskId)
{
    // Decided on the held copy before the server is asked. A task that is not held reaches the
    // check as a null pointer.
    if (const std::optional<QString> refusal = printStartRefusal(state().taskById(taskId).get()))
        failWithText(*refusal);
    auto start = tk::guarded(this, m_repo->startPrint(printerId, taskId));
    co_await start;
    // Capturing by reference is fine here: `printerId` lives in the coroutine's frame and the
    // change runs before withTaskChanged returns.
    setState(state().copyWith({.tasks = withTaskChanged(taskId, [&printerId](Task &task) {
        task.printerId = printerId;
        task.setStatus(TaskStatus::printing);
    })}));
}

QCoro::Task<> TaskNotifier::deleteTask(int taskId)
{
    setState(state().copyWith({.isLoading = true}));
    try {
        auto removal = tk::guarded(this, m_repo->deleteTask(taskId));
        co_await removal;
    } catch (const std::exception &) {
        // The task is still there: the caller hears so, and nothing waits any more.
        setState(state().copyWith({.isLoading = false}));
        throw;
    }
    // Taken only after the server has answered, so that events applied during the wait are kept.
    std::vector<TaskRow> rows = state().tasks;
    std::erase_if(rows, [taskId](const TaskRow &row) { return row->id() == taskId; });
    setState(state().copyWith({.tasks = std::move(rows), .isLoading = false}));
}

// Sends the task with the priority as the one named change and leaves the held list alone; a
// failure reaches the caller through the co_await.
QCoro::Task<> TaskNotifier::update(TaskPriority priority, Task task)
{
    qInfo().noquote() << "[TaskNotifier] update called with - billingStatus: null, ref: null, quantity: null, size: null, "
                         "name: null, date: null";
    auto sending = m_repo->update(std::move(task), {.priority = priority});
    co_await sending;
}

void TaskNotifier::loadTasks(const tk::Json &filter)
{
    // Remembered before the request is made, so a list whose request fails at once is still asked
    // for after the next reconnect.
    m_listFilter = filter;
    setState(state().copyWith({.isLoading = true}));
    // On success the loading flag stays set until the feed's list or error signal clears it. A
    // request that throws is cleared here instead, and its exception ends here.
    try {
        m_feed->listTasks(filter);
    } catch (const std::exception &) {
        setState(state().copyWith({.isLoading = false}));
    }
}

void TaskNotifier::onTaskChange(const TaskChangeEvent &event)
{
    // The event's own id wins, then the id of the task it carries; with neither, 0 is used.
    const int taskId = event.taskId.value_or(event.task ? event.task->id() : 0);
    qDebug().noquote() << "[TaskNotifier] " + textForm(event.type) + " " + QString::number(taskId);
    std::vector<TaskRow> rows = state().tasks;
    // `held` points into the local copy, so writing through it changes nothing until `rows` is
    // published, and it must not be used after rows are added or erased.
    const auto held = std::ranges::find_if(rows, [taskId](const TaskRow &row) { return row->id() == taskId; });
    const TaskRow task = event.task ? makeTaskRow(*event.task) : TaskRow();
    switch (event.type) {
    case TaskChangeType::created:
        // A task already held is left as it is, since a fetch may have stored it before its
        // creation event is handled.
        if (task && held == rows.end()) {
            rows.push_back(task);
            setState(state().copyWith({.tasks = std::move(rows)}));
        }
        break;
    case TaskChangeType::updated: {
        // Replaces held copies only; an update for an unknown task does not add it.
        if (task)
            std::ranges::replace_if(rows, [taskId](const TaskRow &row) { return row->id() == taskId; }, task);
        setState(state().copyWith({.tasks = std::move(rows)}));
        // An update that reports the status and carries a completed task does not go on to the new
        // print spec below.
        const bool completion = task && event.changes && event.changes->contains("status") && task->status() == TaskStatus::completed;
        if (!completion && event.changes && event.changes->contains("newPrintSpec")) {
            const tk::Json &spec = event.changes->at("newPrintSpec");
            // The null defaults make a missing key fail the integer test instead of raising an
            // error. For task 12, a spec with tempLocalId 3 and id 57 passes 12, 3 and 57 on.
            if (spec.is_object() && spec.value("tempLocalId", tk::Json()).is_number_integer() && spec.value("id", tk::Json()).is_number_integer())
                state().edits->initializeCurrentlyCreatingSpec(taskId, spec["tempLocalId"].get<int>(), spec["id"].get<int>());
        }
        break;
    }
    case TaskChangeType::deleted:
        std::erase_if(rows, [taskId](const TaskRow &row) { return row->id() == taskId; });
        setState(state().copyWith({.tasks = std::move(rows)}));
        break;
    case TaskChangeType::statusChanged:
        if (held == rows.end()) {
            qDebug().noquote() << "[TaskNotifier] Task " + QString::number(taskId) + " NOT FOUND in state (count: "
                                      + QString::number(rows.size()) + ")";
            break;
        }
        // A complete task takes precedence; otherwise the changed fields are laid over the held
        // copy.
        if (task)
            *held = task;
        else if (event.changes && event.changes->is_object())
            *held = makeTaskRow(withChanges(**held, *event.changes));
        setState(state().copyWith({.tasks = std::move(rows)}));
        break;
    case TaskChangeType::assigneeRemoved:
    case TaskChangeType::nameUpdated:
        // These two events are applied only when they carry the complete task; their changes map
        // is not read.
        if (task && held != rows.end()) {
            *held = task;
            setState(state().copyWith({.tasks = std::move(rows)}));
        }
        break;
    default: // assignee additions change nothing here; project events are the project holder's
        break;
    }
}

void TaskNotifier::clearError()
{
    setState(state().copyWith({}));
}

std::vector<TaskRow> TaskNotifier::getTasks(const std::vector<int> &ids) const
{
    std::vector<TaskRow> designing;
    // The result follows the order of the held list, not that of `ids`, and ids that are not held
    // are skipped.
    for (const TaskRow &row : state().tasks) {
        if (row->status() == TaskStatus::designing && std::ranges::find(ids, row->id()) != ids.end())
            designing.push_back(row);
    }
    return designing;
}

std::vector<TaskRow> TaskNotifier::todaysProductionTasks() const
{
    const QDateTime now = tk::Clock::current().now().toLocalTime();
    const qint64 midnight = QDateTime(now.date(), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
    // Start times are in microseconds, so the span is 86,400,000,000; the qint64 factor keeps the
    // product from overflowing an int.
    const qint64 nextMidnight = midnight + qint64(24) * 60 * 60 * 1000 * 1000;
    std::vector<TaskRow> today;
    for (const TaskRow &row : state().tasks) {
        if (!row->productionStartTime)
            continue;
        const qint64 start = row->productionStartTime->microsecondsSinceEpoch();
        // Both ends are excluded: a start exactly at midnight is left out, one a microsecond later
        // is in.
        if (start > midnight && start < nextMidnight)
            today.push_back(row);
    }
    return today;
}

} // namespace oz
