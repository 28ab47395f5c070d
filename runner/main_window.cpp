#include "runner/main_window.h"

#include "runner/generated_plugin_registrant.h"
#include "runner/main_menu.h"
#include "toolkit/engine/engine_view.h"

#include <QCloseEvent>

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
    // Before the application's first turn, which sizes the window: what carries over from the
    // last run is the screen and the position.
    m_stateStore.restore(*this);
    m_menu = new MainMenu(*this);
    RegisterGeneratedPlugins(*view);
}

tk::EngineView *MainWindow::engineView() const
{
    return static_cast<tk::EngineView *>(centralWidget());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A window the application never showed was not left anywhere by the user.
    if (isVisible())
        m_stateStore.save(*this);
    QMainWindow::closeEvent(event);
}
