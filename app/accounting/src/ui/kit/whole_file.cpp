/*
 * Writes the bytes through a QSaveFile and hands back its error text, or nothing on success.
 */
#include "accounting/src/ui/kit/whole_file.h"

#include <QSaveFile>

namespace oz::accounting {

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting(), so the text reported is that of the failed write.
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace oz::accounting
