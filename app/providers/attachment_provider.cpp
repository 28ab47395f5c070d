/*
 * Connects pages to the attachment services through short coroutines: each reads one service from
 * the scope, awaits a single call on it and returns the outcome. The service is held as a
 * shared_ptr in the coroutine's frame, so it stays alive across the wait even if the scope lets go
 * of it. Ids, paths and addresses are taken by value for the same reason, as a caller's reference
 * could be gone by then.
 */
#include "providers/attachment_provider.h"

#include "core/api/api_client.h"
#include "core/api/session_token.h"
#include "providers/task_provider.h"

namespace oz {
namespace {

std::shared_ptr<AttachmentRepository> buildAttachmentRepository(tk::Ref)
{
    // The server address is fixed when the repository is built, but the token is handed over as a
    // function, so building does not have to wait for the credential store.
    return std::make_shared<AttachmentRepository>(ApiClient::http().baseUrl(), &storedSessionToken);
}

std::shared_ptr<AttachmentFiles> buildAttachmentFiles(tk::Ref)
{
    return std::make_shared<AttachmentFiles>();
}

} // namespace

const tk::Provider<std::shared_ptr<AttachmentRepository>> attachmentRepositoryProvider{
    &buildAttachmentRepository, {.name = "attachmentRepositoryProvider"}};
const tk::Provider<std::shared_ptr<AttachmentFiles>> attachmentFilesProvider{&buildAttachmentFiles,
                                                                             {.name = "attachmentFilesProvider"}};

QCoro::Task<std::vector<TaskAttachment>> loadTaskAttachments(tk::Ref ref, int taskId)
{
    const std::shared_ptr<AttachmentRepository> repository = ref.read(attachmentRepositoryProvider);
    co_return co_await repository->list(taskId);
}

QCoro::Task<TaskAttachment> uploadTaskAttachment(tk::Ref ref, int taskId, QString filePath, bool isSpecSheet,
                                                 std::vector<PrintSpec> printSpecs)
{
    const std::shared_ptr<AttachmentRepository> repository = ref.read(attachmentRepositoryProvider);
    AttachmentConfirmResponse confirmed =
        co_await repository->uploadFile(taskId, std::move(filePath), isSpecSheet, std::move(printSpecs));
    // Only the stored attachment is passed on; the rest of the confirmation is dropped.
    co_return std::move(confirmed.result);
}

QCoro::Task<> deleteTaskAttachment(tk::Ref ref, int taskId, int attachmentId)
{
    const std::shared_ptr<AttachmentRepository> repository = ref.read(attachmentRepositoryProvider);
    co_await repository->deleteAttachment(taskId, attachmentId);
}

// Asks the repository directly because TaskNotifier::getTaskById returns a held row without
// contacting the server.
QCoro::Task<TaskRow> fetchStoredTask(tk::Ref ref, int taskId)
{
    const std::shared_ptr<const TaskRepo> tasks = ref.read(taskRepoProvider);
    co_return co_await tasks->getTaskById(taskId);
}

QCoro::Task<QString> fetchAttachmentText(tk::Ref ref, QString url)
{
    const std::shared_ptr<AttachmentFiles> files = ref.read(attachmentFilesProvider);
    co_return co_await files->fetchText(std::move(url));
}

QCoro::Task<QByteArray> fetchAttachmentImage(tk::Ref ref, QString url)
{
    const std::shared_ptr<AttachmentFiles> files = ref.read(attachmentFilesProvider);
    co_return co_await files->imageBytes(std::move(url));
}

QCoro::Task<QByteArray> downloadAttachment(tk::Ref ref, QString url)
{
    const std::shared_ptr<AttachmentFiles> files = ref.read(attachmentFilesProvider);
    co_return co_await files->download(std::move(url));
}

// The address is the family's key, so previews open on the same address share one load.
const tk::Family<QString, tk::FutureProvider<QString>> attachmentTextPreviewProvider{
    &fetchAttachmentText, {.name = "attachmentTextPreviewProvider", .autoDispose = true}};
const tk::Family<QString, tk::FutureProvider<QByteArray>> attachmentImagePreviewProvider{
    &fetchAttachmentImage, {.name = "attachmentImagePreviewProvider", .autoDispose = true}};

} // namespace oz
