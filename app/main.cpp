// The application's entry, called by the runner's engine view once the event loop runs.
#include "app_start.h"
#include "core/assets/app_assets.h"

#include <toolkit/engine/engine_view.h>

#include <QPointer>

namespace {

// Start-up stops at its first failure (a missing or empty ".env" among them) before any window
// is prepared, and hands the reason to the engine view: the host prints it and ends.
QCoro::Task<> run(tk::EngineView *view)
{
    QPointer<tk::EngineView> engine = view;
    try {
        co_await oz::startApp(view, oz::AppAssets::folder());
    } catch (const std::exception &error) {
        if (engine)
            emit engine->applicationFailed(QString::fromUtf8(error.what()));
    }
}

} // namespace

extern "C" Q_DECL_EXPORT void ozmira_app_main(tk::EngineView *view)
{
    static_cast<void>(run(view));
}
