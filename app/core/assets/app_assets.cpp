#include "core/assets/app_assets.h"

#include <QCoreApplication>
#include <QDir>

namespace oz {

QString AppAssets::file(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

} // namespace oz
