#include "notifiers/projects_view_mode_notifier.h"

#include "core/api/api_logger.h"
#include "core/services/preferences.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>

#include <optional>

namespace oz {
namespace {

QCoro::Task<std::optional<QString>> storedMode()
{
    const Preferences prefs = co_await Preferences::getInstance();
    auto reading = prefs.getString(ProjectsViewModeNotifier::kStoreKey);
    std::optional<QString> mode = co_await std::move(reading);
    co_return mode;
}

QCoro::Task<> storeMode(QString name)
{
    const Preferences prefs = co_await Preferences::getInstance();
    co_await prefs.setString(ProjectsViewModeNotifier::kStoreKey, name);
}

} // namespace

QCoro::Task<> ProjectsViewModeNotifier::load()
{
    try {
        auto reading = storedMode();
        const std::optional<QString> stored = co_await tk::guarded(this, std::move(reading));
        setState(stored == QLatin1String("grid") ? ProjectsViewMode::grid : ProjectsViewMode::list);
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (...) {
        AppLogger::report(QStringLiteral("Failed syncing projects list pins"), std::current_exception());
    }
}

QCoro::Task<> ProjectsViewModeNotifier::setMode(ProjectsViewMode mode)
{
    if (mode == state())
        co_return;
    setState(mode);
    try {
        auto storing = storeMode(mode == ProjectsViewMode::grid ? QStringLiteral("grid") : QStringLiteral("list"));
        co_await tk::guarded(this, std::move(storing));
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (...) {
        // The mode stays as shown; the next opening reads what the store kept.
    }
}

} // namespace oz
