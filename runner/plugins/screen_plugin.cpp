/*
 * Answers "primaryScreen" with the figures of the screen Qt names as primary at that moment;
 * nothing is kept between calls, so a caller sees a changed screen only by asking again.
 */
#include "runner/plugins/screen_plugin.h"

#include "toolkit/channels/host_channels.h"

#include <QGuiApplication>
#include <QScreen>

void ScreenPlugin::registerWith(const tk::Registrar &registrar)
{
    new ScreenPlugin(registrar);
}

ScreenPlugin::ScreenPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, tk::host::kScreen) {}

void ScreenPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method != QLatin1String("primaryScreen")) {
        result.notImplemented();
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw tk::PlatformException(QStringLiteral("unavailable"), QStringLiteral("primaryScreen: there is no screen"));
    // size() counts logical pixels: 1920 x 1080 at a ratio of 2 stands for 3840 x 2160 device
    // pixels.
    result.success({{"width", screen->size().width()},
                    {"height", screen->size().height()},
                    {"devicePixelRatio", screen->devicePixelRatio()}});
}
