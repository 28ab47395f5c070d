/*
 * Grabs a widget's picture and saves it below the build folder, which is OZ_BUILD_DIR when set and
 * otherwise the parent of the program's own folder.
 */
#include "screen_png.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace oz::test {

QString writeScreenPng(QWidget &view, const QString &name)
{
    const QString root = qEnvironmentVariableIsSet("OZ_BUILD_DIR") ? qEnvironmentVariable("OZ_BUILD_DIR")
                                                                   : QCoreApplication::applicationDirPath() + "/..";
    QDir folder(root + "/snapshots/app_screens");
    // Creates missing parent folders too, which save() does not.
    folder.mkpath(QStringLiteral("."));
    const QString file = folder.filePath(name + ".png");
    view.grab().save(file);
    return file;
}

} // namespace oz::test
