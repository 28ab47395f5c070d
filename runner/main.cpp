// The program `ozmira`: the window, the engine view that runs the application library, and the
// host's plug-ins. It ends with the event loop's exit status.
#include "runner/app_delegate.h"
#include "runner/application_identity.h"
#include "runner/menu_bar_icon_style.h"

#include <toolkit/async/process_setup.h>

#include <QApplication>

int main(int argc, char **argv)
{
    tk::setUpProcess(); // before QApplication, while this is the only thread
    QApplication app(argc, argv);
    QApplication::setStyle(new MenuBarIconStyle(QApplication::style()));
    applyApplicationIdentity();
    AppDelegate delegate;
    return delegate.run();
}
