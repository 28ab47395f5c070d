#pragma once
// The rules of the task panel's file list, pure so that the tests read them without a panel:
// which rows the Files tab shows (spec sheets belong to the print specs), what a file being
// uploaded looks like until the server has it, how a new list is made from the old one (never
// changed in place) and which picked files are small enough to upload.
#include "core/models/task_attachment.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace oz {

using Attachments = std::vector<TaskAttachment>;

// The largest file the Files tab uploads: 3 MiB, itself included.
inline constexpr qint64 kMaxAttachmentBytes = qint64(3) * 1024 * 1024;

// The attachments that are not spec sheets, in list order.
[[nodiscard]] Attachments visibleFiles(const Attachments &attachments);
[[nodiscard]] int fileCount(const Attachments &attachments);

struct UploadingFile {
    int temporaryId = 0;
    QString fileName;
    qint64 sizeBytes = 0;
    QString mimeType;
    QString uploadedByName;
    bool isSpecSheet = false;
};
// The row of a file on its way: no address yet, progress 0 (an open-ended ring).
[[nodiscard]] TaskAttachment uploadingRow(const UploadingFile &file, DateTime now);

[[nodiscard]] Attachments withRow(const Attachments &attachments, TaskAttachment row);
// The list with the row of `id` replaced by `row`; the same list when no row has that id.
[[nodiscard]] Attachments withRowReplaced(const Attachments &attachments, int id, const TaskAttachment &row);
// The list with the row of `id` marked as failed.
[[nodiscard]] Attachments withUploadFailed(const Attachments &attachments, int id);
[[nodiscard]] Attachments withoutRow(const Attachments &attachments, int id);

struct PickedFile {
    QString path; // empty: the picker gave no path for it
    QString name;
    qint64 sizeBytes = 0;
};
struct PickedFiles {
    QStringList paths;         // to upload, in the order picked
    QStringList skippedNames;  // over kMaxAttachmentBytes
};
[[nodiscard]] PickedFiles splitPickedFiles(const std::vector<PickedFile> &files);
// "Skipped (over 3MB): a.bin, b.bin".
[[nodiscard]] QString skippedFilesWarning(const QStringList &names);

} // namespace oz
