#include "core/app_database/open_connection.h"

#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"

#include <QDir>

namespace oz {

namespace {

QCoro::Task<QString> documentsDatabasePath()
{
    const tk::MethodChannel channel(tk::host::kPathProvider);
    QCoro::Task<tk::Json> asked = channel.invokeMethod(QStringLiteral("getApplicationDocumentsDirectory"));
    const tk::Json folder = co_await asked;
    if (!folder.is_string() || folder.get<std::string>().empty())
        throw tk::PlatformException(QStringLiteral("noDocumentsFolder"),
                                    QStringLiteral("The documents folder could not be determined"));
    co_return QDir::toNativeSeparators(
        QDir(QString::fromStdString(folder.get<std::string>())).filePath(kAppDatabaseFileName));
}

} // namespace

std::unique_ptr<tk::sql::Connection> openConnection()
{
    return std::make_unique<tk::sql::Connection>(&documentsDatabasePath);
}

} // namespace oz
