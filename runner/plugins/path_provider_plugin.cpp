/*
 * Turns a method name into a standard folder, makes sure that folder exists and answers its
 * cleaned path. The name is itself the key into the table, so supporting another folder takes just
 * one more entry.
 */
#include "runner/plugins/path_provider_plugin.h"

#include "toolkit/channels/host_channels.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>

namespace {

const QHash<QString, QStandardPaths::StandardLocation> kLocations = {
    {QStringLiteral("getApplicationDocumentsDirectory"), QStandardPaths::DocumentsLocation},
    {QStringLiteral("getTemporaryDirectory"), QStandardPaths::TempLocation},
    {QStringLiteral("getPicturesDirectory"), QStandardPaths::PicturesLocation},
    {QStringLiteral("getApplicationSupportDirectory"), QStandardPaths::AppDataLocation},
};

} // namespace

void PathProviderPlugin::registerWith(const tk::Registrar &registrar)
{
    new PathProviderPlugin(registrar);
}

PathProviderPlugin::PathProviderPlugin(const tk::Registrar &registrar)
    : ChannelPlugin(registrar, tk::host::kPathProvider)
{
}

void PathProviderPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    const auto location = kLocations.constFind(call.method);
    if (location == kLocations.constEnd()) {
        result.notImplemented();
        return;
    }
    // The application data folder is built from the organisation and application names, so these
    // must be set before it is asked for.
    const QString folder = QStandardPaths::writableLocation(*location);
    // An empty path means Qt found no such location. mkpath() also succeeds when the folder
    // already exists, so repeated calls are fine.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw tk::PlatformException(QStringLiteral("unavailable"),
                                    QStringLiteral("%1: no usable folder (\"%2\")").arg(call.method, folder));
    result.success(QDir::cleanPath(folder).toStdString());
}
