#include "runner/main_window.h"

#include "runner/generated_plugin_registrant.h"

#include <toolkit/channels/engine_view.h>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    resize(1280, 720);
    auto *view = new tk::EngineView;
    const QRect frame = geometry();
    setCentralWidget(view);
    setGeometry(frame);
    RegisterGeneratedPlugins(*view);
}

tk::EngineView *MainWindow::engineView() const
{
    return static_cast<tk::EngineView *>(centralWidget());
}
