// The application's entry, called by the runner's engine view once the event loop runs.
#include "core/services/start_up.h"

#include <toolkit/channels/engine_view.h>

#include <QDebug>

namespace {

// Start-up stops at its first failure (a missing or empty ".env" among them) with the reason
// on the console and to the engine view, before any window is prepared.
QCoro::Task<> run(tk::EngineView *view)
{
    QPointer<tk::EngineView> engine = view;
    try {
        co_await oz::startUp(view, oz::assetsFolder());
    } catch (const std::exception &error) {
        const QString reason = QString::fromUtf8(error.what());
        qCritical().noquote() << "Ozmira cannot start:" << reason;
        if (engine)
            emit engine->applicationFailed(reason);
    }
}

} // namespace

extern "C" Q_DECL_EXPORT void ozmira_app_main(tk::EngineView *view)
{
    static_cast<void>(run(view));
}
