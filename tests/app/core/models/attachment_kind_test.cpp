/*
 * Checks how an attachment's kind and its text-preview flag follow from a file name and a MIME
 * type. Each row is judged by the free functions and again through a TaskAttachment holding the
 * same two values, so the two routes cannot drift apart. A second test goes the other way, from a
 * path to a MIME type.
 */
#include "core/models/attachment_kind.h"
#include "core/models/task_attachment.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

struct AttachmentKindCase {
    const char *name;
    QString fileName;
    QString mimeType;
    AttachmentKind kind;
    bool previewable;
};

TEST(AttachmentKind, KindAndTextPreviewFollowTheTypeAndTheExtension)
{
    // Mixed-case names such as scan.PNG and proof.Pdf keep extension matching independent of case.
    // An image needs its type: scan.PNG sent as application/octet-stream is other, while proof.Pdf
    // with that same type is still pdf.
    const AttachmentKindCase rows[] = {
        {"image_by_type", "scan.PNG", "image/png", AttachmentKind::image, false},
        {"image_name_with_another_type", "scan.PNG", "application/octet-stream", AttachmentKind::other, false},
        {"pdf_by_type", "proof", "application/pdf", AttachmentKind::pdf, false},
        {"pdf_by_extension", "proof.Pdf", "application/octet-stream", AttachmentKind::pdf, false},
        {"text_document", "notes.TXT", "text/plain", AttachmentKind::document, true},
        {"word_document", "brief.docx", "application/msword", AttachmentKind::document, false},
        {"csv_spreadsheet", "sizes.csv", "text/csv", AttachmentKind::spreadsheet, true},
        {"archive", "artwork.7z", "application/x-7z-compressed", AttachmentKind::archive, false},
        {"json_other", "data.json", "application/json", AttachmentKind::other, true},
        {"yaml_other", "job.yml", "application/octet-stream", AttachmentKind::other, true},
        {"no_point_plain_text", "README", "text/plain", AttachmentKind::other, true},
        {"no_point_binary", "README", "application/octet-stream", AttachmentKind::other, false},
    };
    for (const AttachmentKindCase &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(attachmentKindFor(row.fileName, row.mimeType), row.kind);
        EXPECT_EQ(isTextPreviewable(row.fileName, row.mimeType), row.previewable);
        const TaskAttachment attachment{.fileName = row.fileName, .mimeType = row.mimeType};
        EXPECT_EQ(attachment.kind(), row.kind);
        EXPECT_EQ(attachment.isTextPreview(), row.previewable);
    }
}

TEST(AttachmentKind, MimeTypeComesFromTheExtensionOrIsOctetStream)
{
    EXPECT_EQ(mimeTypeForFile(QStringLiteral("/tmp/proof.png")), "image/png");
    // An extension that maps to no type must still give a usable value, the generic binary type.
    EXPECT_EQ(mimeTypeForFile(QStringLiteral("/tmp/big.zz9unknown")), "application/octet-stream");
}

} // namespace
} // namespace oz
