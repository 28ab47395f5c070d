/*
 * Keeps the board's stage choice in memory and mirrors it to the preferences. The constructor
 * launches the read, which publishes one new state from what it found. A toggle goes the other
 * way: it publishes the changed choice first, then calls the store method for the part it touched,
 * which launches a write that nobody waits for and whose failure is only logged.
 */
#include "notifiers/board_prefs_notifier.h"

#include "core/services/preferences.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>

namespace oz {
namespace {

// Key and value are taken by value: the coroutine suspends on the store, and references to the
// caller's temporaries could dangle by the time it resumes.
QCoro::Task<> writeFlag(QString key, bool value)
{
    const Preferences prefs = co_await Preferences::getInstance();
    co_await prefs.setBool(std::move(key), value);
}

QCoro::Task<> writeList(QString key, QStringList values)
{
    const Preferences prefs = co_await Preferences::getInstance();
    co_await prefs.setStringList(std::move(key), std::move(values));
}

void warnOnFailure(QObject *owner, QCoro::Task<> write, const QString &key)
{
    // Not awaited: the choice is in force whatever the store answers.
    tk::launch(owner, std::move(write), [key](std::exception_ptr) { qWarning().noquote() << "[BoardPrefsNotifier] Failed to store" << key; });
}

} // namespace

BoardPrefsNotifier::BoardPrefsNotifier() : StateNotifier(BoardStageChoice{})
{
    tk::launch(this, readStore());
}

QCoro::Task<> BoardPrefsNotifier::readStore()
{
    auto store = tk::guarded(this, Preferences::getInstance());
    const Preferences prefs = co_await store;
    std::optional<bool> hideEmpty;
    std::optional<QStringList> hidden, expanded;
    // One try spans the three reads, so the first failure skips the rest. If the hidden statuses
    // fail to read, hideEmpty keeps its stored value while hidden and expanded stay empty and fall
    // back below.
    try {
        auto readHideEmpty = tk::guarded(this, prefs.getBool(boardKeys::kHideEmpty));
        hideEmpty = co_await readHideEmpty;
        auto readHidden = tk::guarded(this, prefs.getStringList(boardKeys::kHiddenStatuses));
        hidden = co_await readHidden;
        auto readExpanded = tk::guarded(this, prefs.getStringList(boardKeys::kExpandedGroups));
        expanded = co_await readExpanded;
    } catch (const std::exception &error) {
        qWarning().noquote() << "[BoardPrefsNotifier] Failed to read the board's preferences:" << error.what();
    }
    // Set before setState, so whoever reacts to the new state already finds hasRead() true.
    m_read = true;
    BoardStageChoice next = state();
    next.hideEmpty = hideEmpty.value_or(false);
    next.hiddenStatuses = hiddenStatusesFromStored(hidden);
    next.expandedGroups = expandedGroupsFromStored(expanded);
    setState(next);
}

void BoardPrefsNotifier::toggleHideEmpty()
{
    // The store methods read state() themselves, so setState must come first or the old value
    // would be written.
    setState(state().withHideEmptyToggled());
    storeHideEmpty();
}

void BoardPrefsNotifier::toggleStage(TaskStatus status)
{
    setState(state().withStageToggled(status));
    storeHidden();
}

void BoardPrefsNotifier::toggleGroup(int group)
{
    setState(state().withGroupToggled(group));
    storeHidden();
}

void BoardPrefsNotifier::toggleExpand(int group)
{
    setState(state().withExpandToggled(group));
    storeExpanded();
}

void BoardPrefsNotifier::showAllStages()
{
    setState(state().withAllStagesShown());
    storeHidden();
    storeHideEmpty();
}

void BoardPrefsNotifier::storeHideEmpty()
{
    warnOnFailure(this, writeFlag(boardKeys::kHideEmpty, state().hideEmpty), boardKeys::kHideEmpty);
}

void BoardPrefsNotifier::storeHidden()
{
    warnOnFailure(this, writeList(boardKeys::kHiddenStatuses, storedHiddenStatuses(state().hiddenStatuses)), boardKeys::kHiddenStatuses);
}

void BoardPrefsNotifier::storeExpanded()
{
    warnOnFailure(this, writeList(boardKeys::kExpandedGroups, storedExpandedGroups(state().expandedGroups)), boardKeys::kExpandedGroups);
}

} // namespace oz
