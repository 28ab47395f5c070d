#pragma once
// The holder of one paged task cache, one per TaskFilter (taskCacheProvider): loads a stage's
// lane when a view asks for one of its positions, loads and realigns the counts, looks tasks
// up, sends the edits, stage moves, print starts and billing changes made through it and keeps
// its copies of those tasks in step, and applies the realtime client's task changes, status
// and errors to its lanes and counts. A change moving a task between lanes waits for the
// realtime event that follows it. A change the server accepted through another holder reaches
// its copies through changeHeldTask. Owned by the session's container.
#include "change_events/task_change_event.h"
#include "core/models/message.h"
#include "core/repositories/task_repo.h"
#include "states/filtered_task_cache_state.h"
#include "states/task_filter.h"

#include <toolkit/async/future.h>
#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace oz {

class TaskEventFeed;

class TaskCacheNotifier final : public tk::StateNotifier<FilteredTaskCacheState>
{
public:
    static constexpr int kPageSize = 50;

    // The newest message of a task's discussion that the message window holds, if any.
    using LastMessageLookup = std::function<std::optional<Message>(int taskId)>;
    using TaskChange = std::function<void(Task &)>;
    // Makes a change the server accepted on the copies of the task that other holders show.
    using HeldElsewhere = std::function<void(int taskId, const TaskChange &change)>;
    struct BillingChange {
        TaskRow task;
        bool stoppedPrinting = false;
    };

    // What an edit changes; a field not given is left as it is.
    struct Edit {
        std::optional<QString> name;
        std::optional<DateTime> date;
        std::optional<std::vector<PrintSpec>> newPrintSpecs;
        std::optional<std::vector<PrintSpec>> updatedPrintSpecs;
        std::optional<int> deletePrintSpecId;
    };

    // Subscribes to the feed and queues the first counts load.
    TaskCacheNotifier(TaskFilter filter, std::shared_ptr<const TaskRepo> repo, std::shared_ptr<TaskEventFeed> feed,
                      LastMessageLookup lastMessageOf = {}, HeldElsewhere heldElsewhere = {});

    // The first position of the page that holds `index`; views ask for lanes page by page.
    [[nodiscard]] static constexpr int firstPositionOfPage(int index) { return index / kPageSize * kPageSize; }

    // Makes sure the stage's lane holding `index` is loaded. A reply is the lane from its start
    // (the request names no page); a loaded lane is not fetched again, since a position beyond
    // its length is past the lane's end, until it is evicted. An ask while the lane's fetch is
    // out sends none and ends with that fetch, its failure included, unless the cache heard of
    // a change on the server since that fetch was sent (a task event, a counts realign, a
    // reload, a change the server accepted), which its reply may not hold. A failure goes to
    // the callers and leaves the cache as it was; the next ask fetches again.
    [[nodiscard]] QCoro::Task<> loadPage(int index, TaskStatus status);
    // Reloads the counts; a failure becomes the state's error.
    [[nodiscard]] QCoro::Task<> fetchMetadataCounts();
    // Reloads the counts and evicts every lane whose counts changed; a failure is only printed.
    [[nodiscard]] QCoro::Task<> realignCounts();
    // Loads again what the cache shows, as after a reconnect, which pushed nothing of what
    // changed meanwhile: the counts, then every loaded lane, each put in place of the one it
    // replaces. A failure is only printed.
    [[nodiscard]] QCoro::Task<> reloadShown();
    // The cached task, else the server's (none when it has no such task). A fetched task joins
    // no lane but becomes the shown copy of a task a view follows; it replaces a cached copy,
    // and a copy found in another stage's lane evicts both lanes and clears their counts.
    // Failures are printed and go to the caller.
    [[nodiscard]] QCoro::Task<TaskRow> getTaskById(int taskId);
    // Puts `task` in place of its copy in the lane of its stage and publishes; false when that
    // lane does not hold it. Throws std::logic_error "Task status mismatch: …" when the copy
    // there has another stage.
    bool updateLocalTask(const TaskRow &task);

    // Sends the edit. A name another cached task has is dropped from it, and an edit left with
    // nothing is not sent. The edit marks (name change, specs being created and deleted) are
    // kept in place while it is out; a failure takes its name change, creation and deletion
    // marks back and goes to the caller. Once the server accepted, the task's copies show the new name and
    // date.
    [[nodiscard]] QCoro::Task<> update(TaskRow task, Edit edit);
    // Refuses a move a cancelled billing blocks and a move to printing (that is startPrint),
    // then moves the task on the server and takes a printer off it; a failed release does not
    // fail the move. Once the server accepted, the task's copies show the new stage where they
    // sit (the realtime event that follows moves it between lanes).
    [[nodiscard]] QCoro::Task<> progressStage(TaskStatus status, TaskRow task, bool isStageForward = true);
    // Refuses a cancelled task; once the server started the print, the task is printing there.
    // Yields the task as it now is: the cached copy, or `task` when no lane holds it.
    [[nodiscard]] QCoro::Task<TaskRow> startPrint(QString printerId, TaskRow task);
    // The task as it now is (as startPrint's) and whether the server stopped printing, in
    // which case the task waits for print again without a printer.
    [[nodiscard]] QCoro::Task<BillingChange> setBillingStatus(BillingStatus status, bool stopPrinting, TaskRow task);
    // Marks the task's discussion read up to the newest message held, for a task a lane holds
    // or a view shows; never fails.
    [[nodiscard]] QCoro::Task<> updateMessageReadStatus(int taskId);
    // Tells the server the task's discussion was left without naming a message seen (the
    // application quits); nothing waits for the answer and a failure is dropped.
    void leaveDiscussion(int taskId);

    // Keeps the task's shown copy (FilteredTaskCacheState::shownTask) up to date while a view
    // shows it: every echo, fetch, lane load and accepted change of the task reaches it, also when
    // no lane holds the task. It starts from the lane's copy, else `seed`. The copy goes with the
    // last view that follows it; a Follow outliving the holder does nothing.
    class Follow final
    {
    public:
        Follow() = default;
        Follow(Follow &&other) noexcept;
        Follow &operator=(Follow &&other) noexcept;
        ~Follow();
        [[nodiscard]] int taskId() const { return m_taskId; }

    private:
        friend class TaskCacheNotifier;
        Follow(TaskCacheNotifier *cache, int taskId);
        void end();
        QPointer<TaskCacheNotifier> m_cache;
        int m_taskId = 0;
    };
    [[nodiscard]] Follow follow(int taskId, TaskRow seed);
    // The server deleted the task: its copy leaves its lane, the lane's count goes down, and
    // a view showing it keeps no copy.
    void removeDeletedTask(int taskId);

    [[nodiscard]] const TaskFilter &filter() const { return m_filter; }
    [[nodiscard]] ConnectionStatus connectionStatus() const { return state().connectionStatus; }

    // Applies one realtime task event (TaskCacheChange); a realign it asks for runs after the
    // change is published.
    void onTaskChange(const TaskChangeEvent &event);
    // Applies, in order, the events heard in one turn of the event loop, publishing one state
    // for all of them; one realign at most follows.
    void onTaskChanges(const std::vector<TaskChangeEvent> &events);
    // Makes a change the server accepted through another holder on this cache's copies of the
    // task (its lane's and its shown one), and tells no other holder. Yields the changed copy,
    // or a null row when it holds none.
    TaskRow changeHeldTask(int taskId, const TaskChange &change);

private:
    // Fetches the stage's lane from its start and puts it in place.
    [[nodiscard]] QCoro::Task<> fetchLane(TaskStatus status);
    [[nodiscard]] QCoro::Task<> unassignPrinter(TaskStatus status, TaskRow task);
    // Publishes the task changed by `change` in its lane, as its shown copy when a view shows
    // it, and in the holders that show it elsewhere. Yields the changed lane copy, else the
    // changed shown copy, else `uncached` changed, else a null row.
    TaskRow publishTaskChange(int taskId, const TaskChange &change, const TaskRow &uncached = {});
    // The same, here only.
    TaskRow changeHere(int taskId, const TaskChange &change, const TaskRow &uncached);
    void unfollow(int taskId);
    // Keeps an event the feed brings for the turn's end, when all heard meanwhile apply at once.
    void hearTaskChange(const TaskChangeEvent &event);
    void onConnectionStatus(ConnectionStatus status);
    void onError(const QString &text);

    TaskFilter m_filter;
    std::shared_ptr<const TaskRepo> m_repo;
    std::shared_ptr<TaskEventFeed> m_feed;
    LastMessageLookup m_lastMessageOf;
    HeldElsewhere m_heldElsewhere;
    std::map<int, int> m_followers; // task id: views following its shown copy
    struct LaneFetch {
        std::uint64_t serial = 0;     // tells this fetch from a later one of the same lane
        std::uint64_t generation = 0; // m_generation when it was sent
        tk::Future<void> outcome;
    };
    std::map<TaskStatus, LaneFetch> m_laneFetches; // stage: its lane's fetch out
    std::uint64_t m_fetchSerial = 0;
    // Counts what the cache heard of changes on the server; a fetch sent before the last of
    // them is not joined.
    std::uint64_t m_generation = 0;
    std::vector<TaskChangeEvent> m_heardEvents; // heard this turn, in order, not applied yet
};

} // namespace oz
