#pragma once
// What sort of file a task attachment is, for its card's tile and for whether the panel can show
// it as text. Images are known by their MIME type only; the other kinds by the name's extension.
#include <QString>

namespace oz {

enum class AttachmentKind { image, pdf, document, spreadsheet, archive, other };

[[nodiscard]] AttachmentKind attachmentKindFor(const QString &fileName, const QString &mimeType);
// True for any "text/" type and for the plain-text extensions (txt, csv, json, log, md, yaml,
// yml, xml), whatever type the server gave them.
[[nodiscard]] bool isTextPreviewable(const QString &fileName, const QString &mimeType);
// The MIME type of a file by its name's extension in the standard table,
// "application/octet-stream" when the table has none.
[[nodiscard]] QString mimeTypeForFile(const QString &filePath);

} // namespace oz
