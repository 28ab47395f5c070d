/*
 * Loads a library from the program's own folder or, failing that, by its bare name.
 */
#include "toolkit/engine/program_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tk {

QLibrary *loadProgramLibrary(const QString &name, QObject *parent)
{
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lib") + name);
    auto *library = new QLibrary(besideProgram, parent);
    if (!library->load()) {
        // The same object is reused, so errorString() then describes this second attempt.
        library->setFileName(name);
        library->load();
    }
    return library;
}

} // namespace tk
