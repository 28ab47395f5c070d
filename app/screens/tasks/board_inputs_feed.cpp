/*
 * Gathers into one BoardBodyInputs what a board needs beside its tasks. Three provider
 * subscriptions write their own part of it and then report the change; the intents travel the
 * other way, to the preferences notifier, whose new choice returns through the watch. A page
 * loader for a given cache stands beside the class.
 */
#include "screens/tasks/board_inputs_feed.h"

#include "providers/member_provider.h"
#include "providers/session_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_list_provider.h"

#include <toolkit/async/launch.h>

#include <QDebug>

namespace oz {

BoardInputsFeed::BoardInputsFeed(tk::Ref ref, std::function<TaskFilter()> cacheKey, std::function<void()> changed, QObject *parent)
    : QObject(parent)
    , m_ref(std::move(ref))
{
    // The intents capture this copy of the handle instead of `this`, so copies of them do not
    // reach through the feed.
    tk::Ref held = m_ref;
    m_inputs.actions = {.toggleHideEmpty = [held] { held.notifier(boardPrefsProvider).toggleHideEmpty(); },
                        .toggleStage = [held](TaskStatus status) { held.notifier(boardPrefsProvider).toggleStage(status); },
                        .toggleGroup = [held](int group) { held.notifier(boardPrefsProvider).toggleGroup(group); },
                        .toggleExpand = [held](int group) { held.notifier(boardPrefsProvider).toggleExpand(group); },
                        .showAllStages = [held] { held.notifier(boardPrefsProvider).showAllStages(); }};
    // The key is asked for at the moment of the retry, so the counts of the filter then current
    // are loaded.
    m_inputs.retryCounts = [this, cacheKey] { tk::launch(this, m_ref.notifier(taskCacheProvider(cacheKey())).fetchMetadataCounts()); };
    // The host renders once it holds the feed: the first values give no call.
    changed = [this, changed = std::move(changed)] {
        if (m_started)
            changed();
    };
    m_ref.watch(currentUserProvider, this, [this, changed](const CurrentUserState &state) {
        // With no user signed in this is false.
        m_inputs.isAdmin = state.user && state.user->isAdmin();
        changed();
    });
    m_ref.select(memberNotifierProvider, &MemberState::members, this, [this, changed](const std::vector<Member> &members) {
        m_inputs.members = members;
        changed();
    });
    m_ref.watch(boardPrefsProvider, this, [this, changed](const BoardStageChoice &choice) {
        m_inputs.choice = choice;
        m_inputs.choiceRead = m_ref.notifier(boardPrefsProvider).hasRead();
        changed();
    });
    m_started = true;
}

// Unlike the retry above, the loader holds its key by value and keeps asking the same cache.
std::function<void(int position, TaskStatus stage)> taskCachePageLoader(tk::Ref ref, TaskFilter key, QObject *context)
{
    return [ref, key, context](int position, TaskStatus stage) {
        tk::launch(context, ref.notifier(taskCacheProvider(key)).loadPage(position, stage), [](std::exception_ptr error) {
            qWarning().noquote() << "[TaskListView] A page of tasks did not load:" << tk::describeError(error);
        });
    };
}

} // namespace oz
