#include "toolkit/channels/host_folders.h"

#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"
#include "toolkit/channels/platform_exception.h"

namespace tk::host {

QCoro::Task<QString> applicationDocumentsFolder()
{
    const MethodChannel channel(kPathProvider);
    QCoro::Task<Json> asked = channel.invokeMethod(QStringLiteral("getApplicationDocumentsDirectory"));
    const Json folder = co_await asked;
    if (!folder.is_string() || folder.get<std::string>().empty())
        throw PlatformException(QStringLiteral("noDocumentsFolder"), QStringLiteral("The documents folder could not be determined"));
    co_return QString::fromStdString(folder.get<std::string>());
}

} // namespace tk::host
