/*
 * Turns method calls into operations on the top-level window that holds the engine view. handle
 * picks the operation by name, reads its arguments and answers once the window call has returned,
 * except for "close", which answers first. Sizes pass through sizeArgument and then withMenuBars,
 * so that the pages get the room they asked for. State changes touch one flag at a time and keep
 * the others.
 */
#include "runner/plugins/window_manager_plugin.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"

#include <QMenuBar>
#include <QSize>
#include <QWidget>

namespace {

// Reads "width" and "height" as whole numbers. Zero is accepted; a negative value throws before
// the window is touched.
[[nodiscard]] QSize sizeArgument(const tk::MethodCall &call)
{
    const QSize size(tk::intArgument(call, "width"), tk::intArgument(call, "height"));
    if (size.width() < 0 || size.height() < 0)
        throw tk::PlatformException(tk::kBadArguments, QStringLiteral("%1: a size cannot be negative").arg(call.method));
    return size;
}

} // namespace

void WindowManagerPlugin::registerWith(const tk::Registrar &registrar)
{
    new WindowManagerPlugin(registrar);
}

WindowManagerPlugin::WindowManagerPlugin(const tk::Registrar &registrar)
    : ChannelPlugin(registrar, tk::host::kWindowManager)
{
}

// Clears one flag and keeps the rest: a window both minimised and maximised that drops the
// minimised flag comes back maximised.
void WindowManagerPlugin::dropState(Qt::WindowState state) const
{
    QWidget *window = view()->window();
    // Changing the state alone never shows a window the application has not shown yet.
    window->setWindowState(window->windowState() & ~state);
}

// Adds the height of the menu bars to a page size and leaves the width alone: pages of 800 x 600
// under one bar 22 pixels high need a window of 800 x 622.
QSize WindowManagerPlugin::withMenuBars(QSize pages) const
{
    // Measured by their size hints: before the window first shows, its layouts have not run.
    int bars = 0;
    // isHidden is true only for a bar hidden itself, while isVisible would also be false for each
    // bar of a window not shown yet. A native bar is drawn outside the window and takes no room in
    // it.
    for (const QMenuBar *bar : view()->window()->findChildren<QMenuBar *>())
        if (!bar->isHidden() && !bar->isNativeMenuBar())
            bars += bar->sizeHint().height();
    return pages + QSize(0, bars);
}

void WindowManagerPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    QWidget *window = view()->window();
    const QString &method = call.method;
    // The window exists from the moment the plug-in is registered, so there is nothing to wait for.
    if (method == QLatin1String("ensureInitialized") || method == QLatin1String("waitUntilReadyToShow")) {
        result.success();
    } else if (method == QLatin1String("isFullScreen")) {
        result.success(window->isFullScreen());
    } else if (method == QLatin1String("setFullScreen")) {
        const bool fullScreen = tk::boolArgument(call, "value");
        // The maximised flag survives the change, so a window that was maximised before going full
        // screen is maximised again afterwards.
        window->setWindowState(fullScreen ? window->windowState() | Qt::WindowFullScreen
                                          : window->windowState() & ~Qt::WindowFullScreen);
        result.success();
    } else if (method == QLatin1String("isMaximized")) {
        result.success(window->isMaximized());
    } else if (method == QLatin1String("unmaximize")) {
        dropState(Qt::WindowMaximized);
        result.success();
    } else if (method == QLatin1String("isMinimized")) {
        result.success(window->isMinimized());
    } else if (method == QLatin1String("restore")) {
        dropState(Qt::WindowMinimized);
        result.success();
    } else if (method == QLatin1String("setSize")) {
        // Qt holds the new size within the window's minimum and maximum, so a smaller request
        // stops at the minimum.
        window->resize(withMenuBars(sizeArgument(call)));
        result.success();
    } else if (method == QLatin1String("setMinimumSize")) {
        // A window smaller than the new minimum grows to it.
        window->setMinimumSize(withMenuBars(sizeArgument(call)));
        result.success();
    } else if (method == QLatin1String("setTitle")) {
        window->setWindowTitle(tk::stringArgument(call, "title"));
        result.success();
    } else if (method == QLatin1String("show")) {
        window->show();
        result.success();
    } else if (method == QLatin1String("focus")) {
        // raise only changes the stacking order; activateWindow is what asks for the keyboard
        // focus.
        window->raise();
        window->activateWindow();
        result.success();
    } else if (method == QLatin1String("close")) {
        // Answer first: closing the last window ends the event loop the caller resumes on.
        result.success();
        window->close();
    } else {
        result.notImplemented();
    }
}
