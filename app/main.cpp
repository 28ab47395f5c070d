// The application's entry, called by the runner's engine view once the event loop runs.
#include <toolkit/channels/engine_view.h>

#include <QWidget>

extern "C" Q_DECL_EXPORT void ozmira_app_main(tk::EngineView *view)
{
    view->setRootWidget(new QWidget);
}
