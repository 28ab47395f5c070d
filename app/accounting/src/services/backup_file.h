#pragma once
// The file side of books backups: writing one whole or not at all, and claiming a safety
// copy's name so that no two copies ever share one.
#include <QByteArray>
#include <QString>

namespace oz::accounting {

// Creates `folder` with every missing parent. Throws AccountingException.
void makeFolder(const QString &folder);

// Writes `bytes` to `path` through a temporary file that replaces the old one only once it is
// complete, so a failure leaves any earlier file whole. Throws AccountingException.
void writeBackupFile(const QString &path, const QByteArray &bytes);

// Claims "<stem>.json" in `folder`, or "<stem>-2.json", "-3" and so on when that name is
// taken, by creating the file empty; two copies made within one second, even while both
// are still being written, get names of their own. The claimed file is removed again unless
// keep() was called.
class BackupReservation final
{
public:
    BackupReservation(const QString &folder, const QString &stem);
    ~BackupReservation();
    BackupReservation(const BackupReservation &) = delete;
    BackupReservation &operator=(const BackupReservation &) = delete;

    [[nodiscard]] const QString &path() const { return m_path; }
    // The file stays; returns its path.
    QString keep();

private:
    QString m_path;
    bool m_kept = false;
};

} // namespace oz::accounting
