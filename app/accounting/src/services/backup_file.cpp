/*
 * Writes backups through a temporary file and claims names by creating files. For a safety copy
 * the order is fixed: make the reservation, write to its path(), then call keep(), or the
 * destructor deletes the copy.
 */
#include "accounting/src/services/backup_file.h"

#include "accounting/src/data/remote/accounting_exception.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace oz::accounting {
namespace {

AccountingException writeFailure(const QString &error)
{
    return AccountingException(QStringLiteral("The backup couldn't be written: ") + error);
}

} // namespace

void makeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw AccountingException(QStringLiteral("The folder %1 couldn't be created.").arg(QDir::toNativeSeparators(folder)));
}

void writeBackupFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw writeFailure(file.errorString());
    // A short write skips commit(), so the temporary file is discarded and never replaces the old
    // one.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw writeFailure(file.errorString());
}

BackupReservation::BackupReservation(const QString &folder, const QString &stem)
{
    const QDir dir(folder);
    for (int counter = 1;; ++counter) {
        const QString name = counter == 1 ? stem : stem + '-' + QString::number(counter);
        QFile file(dir.filePath(name + QStringLiteral(".json")));
        // NewOnly fails on an existing file, which makes the check and the claim one step.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_path = file.fileName();
            return;
        }
        // Only a taken name moves on to the next counter; any other error, such as a missing
        // folder, would repeat forever.
        if (!file.exists())
            throw writeFailure(file.errorString());
    }
}

BackupReservation::~BackupReservation()
{
    if (!m_kept)
        QFile::remove(m_path);
}

QString BackupReservation::keep()
{
    m_kept = true;
    return m_path;
}

} // namespace oz::accounting
