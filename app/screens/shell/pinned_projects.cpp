/*
 * Toggles project ids in a stored list; togglePin() works on the list it is given, and
 * storePinToggle() puts it between a read and a write of the store.
 */
#include "screens/shell/pinned_projects.h"

#include "core/services/preferences.h"

namespace oz {

QCoro::Task<QStringList> loadPinnedProjectIds()
{
    const Preferences prefs = co_await Preferences::getInstance();
    const std::optional<QStringList> stored = co_await prefs.getStringList(kPinnedProjectIdsKey);
    co_return stored.value_or(QStringList());
}

PinToggle togglePin(QStringList ids, const QString &projectId, bool wideWindow)
{
    // removeOne() tells whether it found the id, so one call both tests and unpins: b taken from
    // a, b, c leaves a, c.
    if (ids.removeOne(projectId))
        return {.ids = std::move(ids), .message = QStringLiteral("Project removed from pins"), .tone = ToastTone::info};
    ids.append(projectId);
    return {.ids = std::move(ids),
            .message = wideWindow ? QStringLiteral("Project pinned to sidebar") : QStringLiteral("Project pinned"),
            .tone = ToastTone::success};
}

// The id is taken by value, as the coroutine can outlive the caller's string while it waits.
QCoro::Task<PinToggle> storePinToggle(QString projectId, bool wideWindow)
{
    const Preferences prefs = co_await Preferences::getInstance();
    const std::optional<QStringList> stored = co_await prefs.getStringList(kPinnedProjectIdsKey);
    PinToggle toggled = togglePin(stored.value_or(QStringList()), projectId, wideWindow);
    co_await prefs.setStringList(kPinnedProjectIdsKey, toggled.ids);
    co_return toggled;
}

} // namespace oz
