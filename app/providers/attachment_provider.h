#pragma once
// The session's attachment repository, on the configured server address ("API_URL") like
// every other repository, sending the stored sign-in token; the reader of the files' own
// addresses; and the file operations a page runs on them, so that views reach neither.
#include "core/api/attachment_files.h"
#include "core/models/task_row.h"
#include "core/repositories/attachment_repo.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/ref.h>

#include <QByteArray>
#include <QString>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<AttachmentRepository>> attachmentRepositoryProvider;
extern const tk::Provider<std::shared_ptr<AttachmentFiles>> attachmentFilesProvider;

// The operations of the repository and the file reader, failing as those do. Each keeps what it
// reads of `ref` for its whole run, so a sign-out under way leaves it to finish.
[[nodiscard]] QCoro::Task<std::vector<TaskAttachment>> loadTaskAttachments(tk::Ref ref, int taskId);
[[nodiscard]] QCoro::Task<TaskAttachment> uploadTaskAttachment(tk::Ref ref, int taskId, QString filePath, bool isSpecSheet,
                                                               std::vector<PrintSpec> printSpecs);
[[nodiscard]] QCoro::Task<> deleteTaskAttachment(tk::Ref ref, int taskId, int attachmentId);
// The task as the server has it now (a null row when it has none), whatever a holder keeps:
// what the server made of a spec sheet's sizes once the sheet is stored.
[[nodiscard]] QCoro::Task<TaskRow> fetchStoredTask(tk::Ref ref, int taskId);
[[nodiscard]] QCoro::Task<QString> fetchAttachmentText(tk::Ref ref, QString url);
[[nodiscard]] QCoro::Task<QByteArray> fetchAttachmentImage(tk::Ref ref, QString url);
[[nodiscard]] QCoro::Task<QByteArray> downloadAttachment(tk::Ref ref, QString url);

// A file's preview by its address, loaded as a preview starts following it and let go once none
// does, so each opening reads the file anew: a text file's text, an image's bytes.
extern const tk::Family<QString, tk::FutureProvider<QString>> attachmentTextPreviewProvider;
extern const tk::Family<QString, tk::FutureProvider<QByteArray>> attachmentImagePreviewProvider;

} // namespace oz
