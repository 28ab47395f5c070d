/*
 * Shows the two stored view names and writes a new choice back. The read fills both at once; until
 * then choose does nothing, since the arriving values would overwrite the choice. After that a
 * choice is published first and stored by a launched task that nobody awaits.
 */
#include "notifiers/default_views_notifier.h"

#include "core/services/preferences.h"
#include "notifiers/projects_view_mode_notifier.h"
#include "states/task_list_prefs.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

namespace oz {
namespace {

const QString kUnsetView = QStringLiteral("list");

QString keyOf(DefaultView view)
{
    return view == DefaultView::tasks ? taskListKeys::kViewMode : ProjectsViewModeNotifier::kStoreKey;
}

} // namespace

DefaultViewsNotifier::DefaultViewsNotifier() : StateNotifier(DefaultViews{})
{
    tk::launch(this, readStore());
}

void DefaultViewsNotifier::choose(DefaultView view, QString value)
{
    if (!state().hasRead())
        return;
    DefaultViews next = state();
    (view == DefaultView::tasks ? next.tasks : next.projects) = value;
    setState(std::move(next));
    // The state already has its own copy of value, so it may be moved away here.
    tk::launch(this, store(view, std::move(value)));
}

QCoro::Task<> DefaultViewsNotifier::readStore()
{
    const Preferences prefs = co_await tk::guarded(this, Preferences::getInstance());
    const std::optional<QString> tasks = co_await tk::guarded(this, prefs.getString(keyOf(DefaultView::tasks)));
    const std::optional<QString> projects = co_await tk::guarded(this, prefs.getString(keyOf(DefaultView::projects)));
    // Published together after both reads, with "list" for an absent key, so hasRead() turns true
    // in one step.
    setState({.tasks = tasks.value_or(kUnsetView), .projects = projects.value_or(kUnsetView)});
}

QCoro::Task<> DefaultViewsNotifier::store(DefaultView view, QString value)
{
    const Preferences prefs = co_await tk::guarded(this, Preferences::getInstance());
    co_await tk::guarded(this, prefs.setString(keyOf(view), std::move(value)));
}

} // namespace oz
