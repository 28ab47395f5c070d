/*
 * Turns a file on disk into an upload held whole in memory, or throws a sentence for the user. The
 * type is settled from the name alone, before the file is opened, and the content is not
 * inspected.
 */
#include "accounting/src/domain/scan_upload.h"

#include "accounting/src/data/remote/accounting_exception.h"

#include <QFile>
#include <QFileInfo>

namespace oz::accounting {

std::optional<QString> ScanUpload::mimeTypeFor(const QString &name)
{
    // Index -1 takes the last section: "Bill.May.PDF" gives "pdf".
    const QString extension = name.section(QLatin1Char('.'), -1).toLower();
    if (extension == QLatin1String("pdf"))
        return QStringLiteral("application/pdf");
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (extension == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (extension == QLatin1String("webp"))
        return QStringLiteral("image/webp");
    return std::nullopt;
}

ScanUpload ScanUpload::fromFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const std::optional<QString> mimeType = mimeTypeFor(name);
    if (!mimeType)
        throw AccountingException(name + QStringLiteral(" is not a PDF or image."));
    // Built ahead because both size checks throw it; the division gives 20, for "20 MB".
    const QString tooLarge =
        name + QStringLiteral(" is larger than %1 MB and can't be scanned.").arg(kMaxFileBytes / (1024 * 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AccountingException(name + QStringLiteral(" couldn't be read."));
    if (file.size() > kMaxFileBytes)
        throw AccountingException(tooLarge);
    // Read one byte past the limit, so a file that grew since it was measured is refused too.
    QByteArray data = file.read(kMaxFileBytes + 1);
    // A failed read can return empty or partial data, so the error state is asked before the bytes
    // are used.
    if (file.error() != QFileDevice::NoError)
        throw AccountingException(name + QStringLiteral(" couldn't be read."));
    if (data.size() > kMaxFileBytes)
        throw AccountingException(tooLarge);
    return {.name = name, .mimeType = *mimeType, .data = std::move(data)};
}

} // namespace oz::accounting
