/*
 * Sends web and mail links to the desktop's programs. Both "canLaunch" and "launch" pass through
 * isLaunchable first, so a link refused by one is refused by the other.
 */
#include "runner/plugins/url_launcher_plugin.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"

#include <QDesktopServices>
#include <QUrl>

void UrlLauncherPlugin::registerWith(const tk::Registrar &registrar)
{
    new UrlLauncherPlugin(registrar);
}

UrlLauncherPlugin::UrlLauncherPlugin(const tk::Registrar &registrar)
    : ChannelPlugin(registrar, tk::host::kUrlLauncher)
{
}

bool UrlLauncherPlugin::isLaunchable(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mailto link has no host; its address is the path, so a bare "mailto:" is refused.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void UrlLauncherPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    const bool launch = call.method == QLatin1String("launch");
    if (!launch && call.method != QLatin1String("canLaunch")) {
        result.notImplemented();
        return;
    }
    const QUrl url(tk::stringArgument(call, "url"), QUrl::StrictMode);
    if (!isLaunchable(url)) {
        // A refused link is a normal answer of false, not an error.
        result.success(false);
        return;
    }
    // For "canLaunch", true means the link has an accepted form; whether a program takes it shows
    // only in the result of openUrl.
    result.success(launch ? QDesktopServices::openUrl(url) : true);
}
