/*
 * Creates the database connection with a function instead of a path, because the documents folder
 * has to be awaited from the host.
 */
#include "core/app_database/open_connection.h"

#include "toolkit/channels/host_folders.h"

#include <QDir>

namespace oz {

namespace {

QCoro::Task<QString> documentsDatabasePath()
{
    QCoro::Task<QString> asked = tk::host::applicationDocumentsFolder();
    const QString folder = co_await asked;
    // The separators are converted last, since QDir joins with forward slashes.
    co_return QDir::toNativeSeparators(QDir(folder).filePath(kAppDatabaseFileName));
}

} // namespace

std::unique_ptr<tk::sql::Connection> openConnection()
{
    return std::make_unique<tk::sql::Connection>(&documentsDatabasePath);
}

} // namespace oz
