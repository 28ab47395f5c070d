/*
 * Brings the application window into a known state through the window manager channel, one awaited
 * call after another. It waits for the window to be ready, leaves full screen, maximized and
 * minimized states, sets size, minimum size and title, and only then shows and focuses it. An
 * exception from any call ends the sequence there.
 */
#include "core/services/window_preparation.h"

#include <toolkit/channels/host_channels.h>
#include <toolkit/channels/method_channel.h>

namespace oz {
namespace {

const tk::MethodChannel &windowManager()
{
    static const tk::MethodChannel channel(tk::host::kWindowManager);
    return channel;
}

QCoro::Task<tk::Json> call(QString method, tk::Json arguments = nullptr)
{
    return windowManager().invokeMethod(std::move(method), std::move(arguments));
}

tk::Json size(int width, int height)
{
    return {{"width", width}, {"height", height}};
}

tk::Json title()
{
    return {{"title", "quenmar"}};
}

tk::Json off()
{
    return {{"value", false}};
}

} // namespace

QCoro::Task<> prepareWindow()
{
    co_await call(QStringLiteral("waitUntilReadyToShow"));
    const tk::Json fullScreen = co_await call(QStringLiteral("isFullScreen"));
    // Compared with a JSON true, so a null or any other reply counts as no.
    if (fullScreen == true) {
        const tk::Json value = off();
        co_await call(QStringLiteral("setFullScreen"), value);
    }
    const tk::Json maximized = co_await call(QStringLiteral("isMaximized"));
    if (maximized == true)
        co_await call(QStringLiteral("unmaximize"));
    const tk::Json minimized = co_await call(QStringLiteral("isMinimized"));
    if (minimized == true)
        co_await call(QStringLiteral("restore"));
    // Applied once the special states are left, so that it sizes the normal window. The height
    // equals the minimum below, so the user can narrow the window by 80 but not make it lower.
    const tk::Json normal = size(1280, 720);
    co_await call(QStringLiteral("setSize"), normal);
    const tk::Json minimum = size(1200, 720);
    co_await call(QStringLiteral("setMinimumSize"), minimum);
    const tk::Json named = title();
    co_await call(QStringLiteral("setTitle"), named);
    co_await call(QStringLiteral("show"));
    co_await call(QStringLiteral("focus"));
}

} // namespace oz
