/*
 * Answers a single method with the program's identity. The name and version are read from the
 * application object at each call, the other two entries from constants.
 */
#include "runner/plugins/package_info_plugin.h"

#include "runner/application_identity.h"
#include "toolkit/channels/host_channels.h"

#include <QCoreApplication>

void PackageInfoPlugin::registerWith(const tk::Registrar &registrar)
{
    new PackageInfoPlugin(registrar);
}

PackageInfoPlugin::PackageInfoPlugin(const tk::Registrar &registrar)
    : ChannelPlugin(registrar, tk::host::kPackageInfo)
{
}

void PackageInfoPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method != QLatin1String("getAll")) {
        result.notImplemented();
        return;
    }
    // Braced pairs whose first element is a string become one JSON object, not an array of arrays.
    result.success({{"appName", QCoreApplication::applicationName().toStdString()},
                    {"packageName", kPackageName},
                    {"version", QCoreApplication::applicationVersion().toStdString()},
                    {"buildNumber", kBuildNumber}});
}
