// The program `ozmira`: the window, the engine view that runs the application library, and the
// host's plug-ins. It ends with the event loop's exit status.
#include "runner/app_delegate.h"
#include "runner/application_identity.h"

#include <toolkit/async/allocator_tuning.h>
#include <toolkit/async/local_time_zone.h>

#include <QApplication>

int main(int argc, char **argv)
{
    // Before QApplication, while this is the only thread.
    tk::tuneAllocator();
    tk::pinLocalTimeZone();
    QApplication app(argc, argv);
    applyApplicationIdentity();
    AppDelegate delegate;
    return delegate.run();
}
