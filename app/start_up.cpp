#include "start_up.h"

#include "core/services/dot_env.h"
#include "core/services/window_preparation.h"
#include "core/theme/app_theme.h"

#include <toolkit/engine/engine_view.h>
#include <toolkit/channels/host_channels.h>
#include <toolkit/channels/method_channel.h>

#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QPointer>

namespace oz {
namespace {

// Not awaited: a failure here must not stop the application.
QCoro::Task<> prepareWindowInBackground()
{
    try {
        co_await prepareWindow();
    } catch (const std::exception &error) {
        qWarning().noquote() << "The window could not be prepared:" << error.what();
    }
}

} // namespace

QCoro::Task<> startUp(tk::EngineView *view, QString assets, SessionScope::Builder buildRoot)
{
    QPointer<tk::EngineView> engine = view;
    // The application speaks one locale whatever the system's: dates, times and numbers read
    // the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DotEnv::load(QDir(assets).filePath(QStringLiteral(".env")));
    co_await AppTheme::load();
    co_await tk::MethodChannel(tk::host::kWindowManager).invokeMethod(QStringLiteral("ensureInitialized"));
    static_cast<void>(prepareWindowInBackground());
    if (engine)
        engine->setRootWidget(new SessionScope(std::move(buildRoot)));
}

} // namespace oz
