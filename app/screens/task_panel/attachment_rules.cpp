/*
 * Builds the lists and rows of the file list without touching a widget or a global. The list
 * functions copy what they are given and return the copy, so a caller can still compare with or go
 * back to the old list. Rows are matched by id alone. Picked files pass through splitPickedFiles,
 * whose skipped names are worded by skippedFilesWarning.
 */
#include "screens/task_panel/attachment_rules.h"

#include <algorithm>

namespace oz {

Attachments visibleFiles(const Attachments &attachments)
{
    Attachments files;
    // The same test as in fileCount: change both together, or the count no longer matches the rows
    // shown.
    std::ranges::copy_if(attachments, std::back_inserter(files), [](const TaskAttachment &each) { return !each.isSpecSheet; });
    return files;
}

int fileCount(const Attachments &attachments)
{
    return int(std::ranges::count_if(attachments, [](const TaskAttachment &each) { return !each.isSpecSheet; }));
}

TaskAttachment uploadingRow(const UploadingFile &file, DateTime now)
{
    // A progress of 0.0, unlike an absent one, is what makes AttachmentTile::isUploading true.
    return {.id = file.temporaryId,
            .fileName = file.fileName,
            .sizeBytes = file.sizeBytes,
            .mimeType = file.mimeType,
            .uploadedByName = file.uploadedByName,
            .isSpecSheet = file.isSpecSheet,
            .createdAt = now,
            .printSpecs = 0,
            .uploadProgress = 0.0};
}

Attachments withRow(const Attachments &attachments, TaskAttachment row)
{
    Attachments added = attachments;
    added.push_back(std::move(row));
    return added;
}

Attachments withRowReplaced(const Attachments &attachments, int id, const TaskAttachment &row)
{
    Attachments replaced = attachments;
    // The whole row is replaced, id included: replacing -1 by a row with id 42 leaves no row -1
    // behind.
    for (TaskAttachment &each : replaced)
        if (each.id == id)
            each = row;
    return replaced;
}

Attachments withUploadFailed(const Attachments &attachments, int id)
{
    Attachments marked = attachments;
    for (TaskAttachment &each : marked)
        if (each.id == id)
            each = each.copyWith();
    return marked;
}

Attachments withoutRow(const Attachments &attachments, int id)
{
    Attachments kept;
    std::ranges::copy_if(attachments, std::back_inserter(kept), [id](const TaskAttachment &each) { return each.id != id; });
    return kept;
}

PickedFiles splitPickedFiles(const std::vector<PickedFile> &files)
{
    PickedFiles split;
    for (const PickedFile &file : files) {
        // Exactly 3,145,728 bytes still passes; one byte more is skipped. The size is tested
        // before the path, so a large file without a path is still named.
        if (file.sizeBytes > kMaxAttachmentBytes)
            split.skippedNames.append(file.name);
        else if (!file.path.isEmpty())
            split.paths.append(file.path);
    }
    return split;
}

QString skippedFilesWarning(const QStringList &names)
{
    return QStringLiteral("Skipped (over 3MB): ") + names.join(QStringLiteral(", "));
}

} // namespace oz
