/*
 * Asks the host for image paths over the kCamera channel and turns its loosely typed JSON replies
 * into Qt types. A failed call's exception passes through to the awaiting caller.
 */
#include "toolkit/channels/host_camera.h"

#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"

namespace tk::host {

QCoro::Task<std::optional<QString>> takePhoto()
{
    const MethodChannel channel(kCamera);
    const Json path = co_await channel.invokeMethod(QStringLiteral("takePhoto"), Json::object());
    // Null, any other non-string and an empty path all count as no photo.
    if (!path.is_string() || path.get<std::string>().empty())
        co_return std::nullopt;
    co_return QString::fromStdString(path.get<std::string>());
}

QCoro::Task<QStringList> pickImages()
{
    const MethodChannel channel(kCamera);
    const Json paths = co_await channel.invokeMethod(QStringLiteral("pickImages"), Json::object());
    QStringList chosen;
    if (paths.is_array()) {
        for (const Json &path : paths) {
            // Entries that are not strings are skipped; the rest keep their order.
            if (path.is_string())
                chosen.append(QString::fromStdString(path.get<std::string>()));
        }
    }
    co_return chosen;
}

} // namespace tk::host
