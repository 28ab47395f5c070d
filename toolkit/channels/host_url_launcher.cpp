/*
 * Passes an address to the URL launcher channel and reports whether it was opened.
 */
#include "toolkit/channels/host_url_launcher.h"

#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"

namespace tk::host {

QCoro::Task<bool> launchUrl(QString url)
{
    const MethodChannel channel(kUrlLauncher);
    Json arguments = Json::object();
    arguments["url"] = url.toStdString();
    const Json opened = co_await channel.invokeMethod(QStringLiteral("launch"), std::move(arguments));
    // Null or any other non-boolean answer counts as not opened.
    co_return opened.is_boolean() && opened.get<bool>();
}

} // namespace tk::host
