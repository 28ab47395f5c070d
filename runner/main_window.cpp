#include "runner/main_window.h"

#include "runner/generated_plugin_registrant.h"
#include "toolkit/engine/engine_view.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    resize(kInitialSize);
    auto *view = new tk::EngineView;
    const QRect frame = geometry();
    setCentralWidget(view);
    // Taking the view as content must not resize the window to the view's natural size.
    setGeometry(frame);
    update();
    RegisterGeneratedPlugins(*view);
}

tk::EngineView *MainWindow::engineView() const
{
    return static_cast<tk::EngineView *>(centralWidget());
}
