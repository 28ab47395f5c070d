/*
 * Connects the providers to the discussion sheet and the preview strip of one task panel. Watchers
 * store the latest user, messages and load states in members, and each then calls render(), which
 * passes the combined picture to both views. In the other direction the sheet's callbacks close
 * it, post messages and load pages through the message notifier, with the page bounds read from
 * the task cache. showTask() moves all of this to another task; follow() reads m_taskId, so that
 * must be set first.
 */
#include "screens/task_panel/discussion/panel_discussion.h"

#include "providers/message_provider.h"
#include "providers/session_provider.h"
#include "providers/task_cache_provider.h"
#include "screens/task_panel/discussion/discussion_preview_strip.h"
#include "screens/task_panel/discussion/discussion_sheet.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoreApplication>

namespace oz {

// The sheet gets callbacks that capture this object, so they must not be called after it is gone.
PanelDiscussion::PanelDiscussion(tk::Ref ref, QWidget *panel, DiscussionPreviewStrip *strip, int taskId, ScreenTheme theme)
    : QObject(panel)
    , m_ref(std::move(ref))
    , m_strip(strip)
    , m_sheet(new DiscussionSheet({.close = [this] { close(); },
                                   .send = [this](int id, QString text) { return post(id, std::move(text)); },
                                   .paging = {.boundsOf = [this](int id) { return boundsOf(id); },
                                              .loadNewer = [this](int messageId, int id) { return loadNewer(messageId, id); },
                                              .loadOlder = [this](int messageId, int id) { return loadOlder(messageId, id); }}},
                                  panel, std::move(theme)))
    , m_taskId(taskId)
{
    m_sheet->setTask(taskId);
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        m_userId = state.user ? std::optional(state.user->id()) : std::nullopt;
        render();
    });
    // The last words of a discussion left open when the application quits; nobody waits for them.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // m_taskId is read when the application quits, so this applies to the task shown then, not
        // the one given at construction.
        m_ref.notifier(taskCacheProvider(TaskFilter{})).leaveDiscussion(m_taskId);
    });
    // Subscribes before fetching, so the load states and messages that fill() brings about have a
    // watcher.
    follow();
    fill(taskId);
}

// Showing the same task again changes nothing and fetches nothing.
void PanelDiscussion::showTask(int taskId)
{
    if (taskId == m_taskId)
        return;
    m_taskId = taskId;
    m_sheet->setTask(taskId);
    focusWindowOn(taskId);
    follow();
    fill(taskId);
}

// Closes the old task's subscriptions before opening the new ones, so its updates no longer reach
// render(). The selector holds its own copy of the task id and therefore stays with the task it
// was made for, even after m_taskId changes.
void PanelDiscussion::follow()
{
    m_taskMessages.close();
    m_taskMessages = m_ref.watch(messagesByTaskProvider(m_taskId), this, [this](const std::vector<Message> &messages) {
        m_messages = messages;
        render();
    });
    m_taskLoads.close();
    m_taskLoads = m_ref.select(
        messageNotifierProvider, [taskId = m_taskId](const MessageState &state) { return state.discussionOf(taskId); }, this,
        [this](const DiscussionLoads &loads) {
            m_loads = loads;
            render();
        });
}

// Runs after a change to any one input and uses the last stored value of the others. Messages are
// newest first, so front() is the one the strip shows; an empty list gives it none.
void PanelDiscussion::render()
{
    m_sheet->render(m_messages, m_userId, m_loads);
    m_strip->render({.loading = m_loads.recent.isLoading(),
                     .newest = m_messages.empty() ? std::nullopt : std::optional(m_messages.front()),
                     .signedInUserId = m_userId,
                     .now = DateTime::now()});
}

void PanelDiscussion::open()
{
    m_open = true;
    m_sheet->setOpen(true);
    focusWindowOn(m_taskId);
    tk::launch(this, markRead(m_taskId));
}

// Clears the window's focus and updates the read status again, which covers messages that came in
// while the sheet was open.
void PanelDiscussion::close()
{
    m_open = false;
    m_sheet->setOpen(false);
    focusWindowOn(std::nullopt);
    tk::launch(this, markRead(m_taskId));
}

void PanelDiscussion::focusWindowOn(std::optional<int> taskId)
{
    m_ref.notifier(messageNotifierProvider).focusOn(taskId);
}

// Reads the cache at each call instead of watching it, so every paging decision uses the bounds
// held at that moment. Without a task it returns none, and MessageList::page() then fetches
// nothing.
std::optional<DiscussionBounds> PanelDiscussion::boundsOf(int taskId) const
{
    const TaskRow task = m_ref.read(taskCacheProvider(TaskFilter{})).shownTask(taskId);
    if (!task)
        return std::nullopt;
    return DiscussionBounds{.firstMessageId = task->firstMessageId, .lastMessageId = task->lastMessageId};
}

void PanelDiscussion::fill(int taskId)
{
    // A task neither cached nor shown cannot say what the server holds: nothing is fetched.
    const TaskRow task = m_ref.read(taskCacheProvider(TaskFilter{})).shownTask(taskId);
    MessageNotifier &messages = m_ref.notifier(messageNotifierProvider);
    // Tied to the notifier, unlike the other launches here, which are tied to this object.
    tk::launch(&messages, messages.openDiscussion(taskId, task ? task->lastMessageId : std::nullopt));
}

// The id is a copy taken at the call, so switching tasks while the update is out does not change
// which task is marked.
QCoro::Task<> PanelDiscussion::markRead(int taskId)
{
    auto marking = tk::guarded(this, m_ref.notifier(taskCacheProvider(TaskFilter{})).updateMessageReadStatus(taskId));
    co_await marking;
}

// Returns true only when a created message comes back, so the sheet can tell a sent text from a
// failed one.
QCoro::Task<bool> PanelDiscussion::post(int taskId, QString text)
{
    auto posting = tk::guarded(this, m_ref.notifier(messageNotifierProvider).createMessage(taskId, std::move(text)));
    const std::optional<Message> created = co_await posting;
    co_return created.has_value();
}

// Called from the list with the id of its newest row, and loadOlder() with that of its oldest. The
// task id comes from the message, not from m_taskId, so the request matches the row that caused
// it.
QCoro::Task<> PanelDiscussion::loadNewer(int messageId, int taskId)
{
    auto loading = tk::guarded(this, m_ref.notifier(messageNotifierProvider).pageNewer(messageId, taskId));
    co_await loading;
}

QCoro::Task<> PanelDiscussion::loadOlder(int messageId, int taskId)
{
    auto loading = tk::guarded(this, m_ref.notifier(messageNotifierProvider).pageOlder(messageId, taskId));
    co_await loading;
}

} // namespace oz
