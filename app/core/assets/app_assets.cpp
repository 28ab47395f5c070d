/*
 * Joins an asset name to the assets folder, which is worked out anew for each call and not kept.
 */
#include "core/assets/app_assets.h"

#include <QCoreApplication>
#include <QDir>

namespace oz {

QString AppAssets::folder()
{
    const QString given = qEnvironmentVariable(kFolderVariable);
    // A variable set to an empty text counts as unset.
    if (!given.isEmpty())
        return QDir(given).absolutePath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets"));
}

QString AppAssets::file(const QString &name)
{
    static const QString kPrefix = QStringLiteral("assets/");
    // "assets/icons/logo.svg" becomes "icons/logo.svg"; a name without the prefix is used as it
    // stands.
    const QString inFolder = name.startsWith(kPrefix) ? name.mid(kPrefix.size()) : name;
    return QDir(folder()).filePath(inFolder);
}

} // namespace oz
