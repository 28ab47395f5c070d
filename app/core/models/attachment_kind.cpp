/*
 * Sorts files into kinds by MIME type and name extension, with plain comparisons and no look at
 * the content. Both the kind and the preview test take the extension through the same helper, so
 * they agree on letter case.
 */
#include "core/models/attachment_kind.h"

#include <QMimeDatabase>

#include <initializer_list>

namespace oz {
namespace {

// The part after the name's last point, in lower case; empty for a name without one.
QString attachmentExtensionOf(const QString &fileName)
{
    const qsizetype point = fileName.lastIndexOf(QLatin1Char('.'));
    // "Plan.tar.GZ" gives "gz", ".pdf" gives "pdf", and a name ending in a point gives an empty
    // text.
    return point < 0 ? QString() : fileName.mid(point + 1).toLower();
}

bool attachmentExtensionIn(const QString &extension, std::initializer_list<const char *> extensions)
{
    // The comparison is exact, so the listed extensions must be in lower case, like the one passed
    // in.
    for (const char *each : extensions)
        if (extension == QLatin1String(each))
            return true;
    return false;
}

} // namespace

AttachmentKind attachmentKindFor(const QString &fileName, const QString &mimeType)
{
    // The image test comes first, so "scan.pdf" sent as "image/png" is an image and not a pdf.
    if (mimeType.startsWith(QLatin1String("image/")))
        return AttachmentKind::image;
    const QString extension = attachmentExtensionOf(fileName);
    if (mimeType == QLatin1String("application/pdf") || extension == QLatin1String("pdf"))
        return AttachmentKind::pdf;
    if (attachmentExtensionIn(extension, {"doc", "docx", "txt", "rtf"}))
        return AttachmentKind::document;
    if (attachmentExtensionIn(extension, {"xls", "xlsx", "csv"}))
        return AttachmentKind::spreadsheet;
    if (attachmentExtensionIn(extension, {"zip", "rar", "7z"}))
        return AttachmentKind::archive;
    return AttachmentKind::other;
}

bool isTextPreviewable(const QString &fileName, const QString &mimeType)
{
    return mimeType.startsWith(QLatin1String("text/"))
        || attachmentExtensionIn(attachmentExtensionOf(fileName), {"txt", "csv", "json", "log", "md", "yaml", "yml", "xml"});
}

QString mimeTypeForFile(const QString &filePath)
{
    // MatchExtension goes by the name alone, so the content is not read.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QStringLiteral("application/octet-stream") : type.name();
}

} // namespace oz
