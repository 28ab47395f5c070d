/*
 * Keeps the table or grid choice in step with the preference store. Two file-local coroutines do
 * the reading and writing under kStoreKey, and the notifier runs them guarded by itself, with
 * failures going to the error log and not to the caller.
 */
#include "notifiers/projects_view_mode_notifier.h"

#include "core/api/api_logger.h"
#include "core/services/preferences.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>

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
    const tk::ErrorHandler logged = [](std::exception_ptr error) { AppLogger::report(QStringLiteral("Failed syncing projects list pins"), error); };
    auto reading = tk::guarded(this, storedMode());
    // The outer optional is empty when the read failed, the inner one when nothing is stored. A
    // failed read thus leaves the current mode, while a missing value sets the list.
    const std::optional<std::optional<QString>> stored = co_await tk::guardedCall(std::move(reading), logged);
    if (stored)
        setState(*stored == QLatin1String("grid") ? ProjectsViewMode::grid : ProjectsViewMode::list);
}

QCoro::Task<> ProjectsViewModeNotifier::setMode(ProjectsViewMode mode)
{
    // Compared before publishing, so choosing the shown mode again causes no write.
    if (mode == state())
        co_return;
    setState(mode);
    // A failure leaves the mode as shown; the next opening reads what the store kept.
    const tk::ErrorHandler logged = [](std::exception_ptr error) { AppLogger::report(QStringLiteral("Failed storing the projects view mode"), error); };
    auto storing = tk::guarded(this, storeMode(mode == ProjectsViewMode::grid ? QStringLiteral("grid") : QStringLiteral("list")));
    (void)co_await tk::guardedCall(std::move(storing), logged);
}

} // namespace oz
