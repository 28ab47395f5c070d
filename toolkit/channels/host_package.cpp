/*
 * Reads the program's version out of the package-info channel's answer to getAll.
 */
#include "toolkit/channels/host_package.h"

#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"
#include "toolkit/channels/platform_exception.h"

namespace tk::host {

QCoro::Task<QString> packageVersion()
{
    const MethodChannel channel(kPackageInfo);
    QCoro::Task<Json> asked = channel.invokeMethod(QStringLiteral("getAll"));
    const Json info = co_await asked;
    // An answer that is not an object becomes end() here, so the test below stops before it
    // dereferences version.
    const auto version = info.is_object() ? info.find("version") : info.end();
    if (version == info.end() || !version->is_string() || version->get<std::string>().empty())
        throw PlatformException(QStringLiteral("noVersion"), QStringLiteral("The program's version could not be determined"));
    co_return QString::fromStdString(version->get<std::string>());
}

} // namespace tk::host
