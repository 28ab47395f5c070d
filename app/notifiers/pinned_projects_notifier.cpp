/*
 * Reads and toggles pinned project ids in the preference store and publishes the result. Each
 * toggle starts from the stored ids, not from the state, so it does not depend on load having run.
 * The write comes before the publishing, and a failure on the way is logged and leaves the state
 * alone. Toggles form a chain through m_lastToggle, each waiting for the one before it.
 */
#include "notifiers/pinned_projects_notifier.h"

#include "core/api/api_logger.h"
#include "core/services/preferences.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/guarded.h>

#include <toolkit/async/guarded_call.h>
#include <utility>

namespace oz {
namespace {

QCoro::Task<QStringList> storedPins(Preferences prefs)
{
    const std::optional<QStringList> stored = co_await prefs.getStringList(PinnedProjectsNotifier::kStoreKey);
    // A key that was never written means no pins yet, not a failure.
    co_return stored.value_or(QStringList());
}

QCoro::Task<QStringList> loadPins()
{
    const Preferences prefs = co_await Preferences::getInstance();
    auto reading = storedPins(prefs);
    QStringList ids = co_await std::move(reading);
    co_return ids;
}

QCoro::Task<PinnedProjects> storeToggled(QString projectId)
{
    const Preferences prefs = co_await Preferences::getInstance();
    auto reading = storedPins(prefs);
    QStringList stored = co_await std::move(reading);
    const PinnedProjects pins = PinnedProjects{.ids = std::move(stored), .loaded = true}.toggled(projectId);
    // With a and b stored, toggling b writes a alone. If the write throws, the new pins never
    // reach toggle and are not published.
    co_await prefs.setStringList(PinnedProjectsNotifier::kStoreKey, pins.ids);
    co_return pins;
}

} // namespace

QCoro::Task<> PinnedProjectsNotifier::load()
{
    setState({});
    // Without the stored pins none is pinned.
    const tk::ErrorHandler logged = [](std::exception_ptr error) {
        AppLogger::report(QStringLiteral("Failed to load pinned projects from shared preferences"), error);
    };
    auto reading = tk::guarded(this, loadPins());
    auto ids = co_await tk::guardedCall(std::move(reading), logged);
    setState(PinnedProjects{.ids = ids.value_or(QStringList()), .loaded = true});
}

QCoro::Task<std::optional<bool>> PinnedProjectsNotifier::toggle(QString projectId)
{
    // This toggle's turn ends when the coroutine does, however it ends.
    struct Turn {
        tk::Completer<void> done;
        ~Turn() { done.complete(); }
    } turn;
    // The exchange must come before the first wait, so that the next toggle finds this one. With
    // three quick toggles the second waits for the first and the third for the second; otherwise
    // two could read the same stored list and the later write would lose the earlier.
    const std::optional<tk::Future<void>> before = std::exchange(m_lastToggle, turn.done.future());
    if (before)
        co_await tk::guarded(this, *before); // a turn only ever completes, never fails
    const tk::ErrorHandler logged = [](std::exception_ptr error) {
        AppLogger::report(QStringLiteral("Failed to update pinned projects state in shared preferences"), error);
    };
    auto storing = tk::guarded(this, storeToggled(projectId));
    std::optional<PinnedProjects> pins = co_await tk::guardedCall(std::move(storing), logged);
    if (!pins)
        co_return std::nullopt;
    // Asked before the pins are moved into the state.
    const bool pinned = pins->ids.contains(projectId);
    setState(std::move(*pins));
    co_return pinned;
}

} // namespace oz
