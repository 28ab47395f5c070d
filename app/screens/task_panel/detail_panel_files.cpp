// The task panel's files: the list of the task's attachments that the Files tab and the print
// specs show, loaded when the panel is given a task, reloaded on demand, uploaded one file at a
// time under temporary ids from -1 down, and deleted at once with the server told afterwards.
// Every change is a new list, and a reply for a task the panel no longer shows is dropped. The
// print spec editor's spec sheets go the same way, each with the specs read from it.
#include "screens/task_panel/detail_panel.h"

#include "core/wire/date_time.h"
#include "providers/attachment_provider.h"
#include "providers/task_cache_provider.h"
#include "screens/task_panel/attachment_rules.h"
#include "screens/task_panel/files_tab.h"
#include "screens/task_panel/overview_tab.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_url_launcher.h>

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace oz {
namespace {

// Only web addresses go to the system: a file or mail address from the server opens nothing.
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QCoro::Task<> launchAttachmentUrl(QString url)
{
    try {
        (void)co_await tk::host::launchUrl(std::move(url));
    } catch (const std::exception &) {
        // The system could not open it: nothing happens, as for an address it would not take.
    }
}

} // namespace

AttachmentsSection::Actions DetailPanel::filesTabActions()
{
    return {.upload = [this](QStringList paths) { return onUploadAttachments(std::move(paths)); },
            .remove = [this](const TaskAttachment &attachment) { onDeleteAttachment(attachment); },
            .openExternally = [this](const TaskAttachment &attachment) { onOpenAttachment(attachment); },
            .loadImage = [this](QString url) { return fetchAttachmentImage(m_ref, std::move(url)); },
            // A preview may outlive the panel: it follows through the session's Ref, not the panel.
            .followImagePreview =
                [ref = m_ref](QString url, QObject *context, std::function<void(const tk::AsyncValue<QByteArray> &)> render) {
                    ref.watch(attachmentImagePreviewProvider(url), context, std::move(render));
                },
            .followTextPreview =
                [ref = m_ref](QString url, QObject *context, std::function<void(const tk::AsyncValue<QString> &)> render) {
                    ref.watch(attachmentTextPreviewProvider(url), context, std::move(render));
                },
            .download = [this](QString url) { return downloadAttachment(m_ref, std::move(url)); }};
}

void DetailPanel::showAttachments(std::vector<TaskAttachment> attachments)
{
    m_attachments = std::move(attachments);
    m_files->render(m_attachments);
    render();
}

QCoro::Task<> DetailPanel::loadAttachments()
{
    const int taskId = m_task->id();
    // A failure leaves the list as it was; the panel's reload is its retry.
    const tk::ErrorHandler keepList = [](std::exception_ptr error) { qInfo().noquote() << "attachments not loaded: " + tk::describeError(error); };
    auto loading = tk::guarded(this, loadTaskAttachments(m_ref, taskId));
    std::optional<std::vector<TaskAttachment>> loaded = co_await tk::guardedCall(std::move(loading), keepList);
    if (loaded && m_task->id() == taskId)
        showAttachments(std::move(*loaded));
}

QCoro::Task<> DetailPanel::onUploadAttachments(QStringList paths, bool isSpecSheet, std::vector<PrintSpec> printSpecs)
{
    const int taskId = m_task->id();
    for (const QString &path : paths) {
        if (m_task->id() != taskId)
            co_return;
        auto uploading = uploadOne(taskId, path, isSpecSheet, printSpecs);
        const UploadOutcome outcome = co_await uploading;
        if (outcome.batchEnds)
            co_return;
    }
}

QCoro::Task<> DetailPanel::onUploadSpecSheets(std::vector<SpecSheetUpload> sheets)
{
    const int taskId = m_task->id();
    for (SpecSheetUpload &sheet : sheets) {
        if (m_task->id() != taskId)
            co_return;
        auto uploading = uploadOne(taskId, sheet.path, true, std::move(sheet.printSpecs));
        const UploadOutcome outcome = co_await uploading;
        if (outcome.batchEnds)
            co_return;
        if (outcome.stored)
            tk::launch(this, takeStoredSheet(taskId, sheet.sheetId, *outcome.stored));
    }
}

QCoro::Task<DetailPanel::UploadOutcome> DetailPanel::uploadOne(int taskId, QString path, bool isSpecSheet, std::vector<PrintSpec> printSpecs)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        qInfo().noquote() << "error caught while trying to upload: " + path + " can no longer be read";
        co_return UploadOutcome{.batchEnds = true};
    }
    const int temporaryId = m_nextTempId--;
    showAttachments(withRow(m_attachments, uploadingRow({.temporaryId = temporaryId,
                                                         .fileName = file.fileName(),
                                                         .sizeBytes = file.size(),
                                                         .mimeType = mimeTypeForFile(path),
                                                         .uploadedByName = m_user ? m_user->name : QStringLiteral("You"),
                                                         .isSpecSheet = isSpecSheet},
                                                        DateTime::now())));
    // A failed upload shows on its row, with its retry.
    const tk::ErrorHandler markFailed = [this, temporaryId](std::exception_ptr error) {
        qInfo().noquote() << "error caught while trying to upload: " + tk::describeError(error);
        showAttachments(withUploadFailed(m_attachments, temporaryId));
    };
    auto uploading = tk::guarded(this, uploadTaskAttachment(m_ref, taskId, path, isSpecSheet, std::move(printSpecs)));
    const std::optional<TaskAttachment> stored = co_await tk::guardedCall(std::move(uploading), markFailed);
    if (!stored)
        co_return UploadOutcome{};
    showAttachments(withRowReplaced(m_attachments, temporaryId, *stored));
    if (m_host.onReload)
        m_host.onReload();
    co_return UploadOutcome{.stored = *stored};
}

QCoro::Task<> DetailPanel::takeStoredSheet(int taskId, int sheetId, TaskAttachment stored)
{
    // The server made specs of the sheet's sizes: the editor takes them, with their ids, in
    // place of its drafts, so that an edit updates them rather than creating them again.
    auto fetching = tk::guarded(this, fetchStoredTask(m_ref, taskId));
    const TaskRow task = co_await fetching;
    if (!task || m_task->id() != taskId)
        co_return;
    std::vector<PrintSpec> specs(task->printSpecs.begin(), task->printSpecs.end());
    m_overview->specsEditor()->adoptStoredSheet(sheetId, stored, specs);
}

PrintSpecsEditor::SheetActions DetailPanel::specSheetActions()
{
    return {.upload = [this](std::vector<SpecSheetUpload> sheets) { return onUploadSpecSheets(std::move(sheets)); },
            .remove = [this](TaskAttachment sheet) { return removeAttachment(std::move(sheet)); },
            .showSpecs = [this](std::vector<PrintSpec> kept) { showSpecs(std::move(kept)); },
            .preview = [this](const TaskAttachment &sheet) { m_files->attachments()->openAttachment(sheet); },
            .loadImage = [this](QString url) { return fetchAttachmentImage(m_ref, std::move(url)); }};
}

void DetailPanel::showSpecs(std::vector<PrintSpec> kept)
{
    Task changed = *m_task;
    changed.printSpecs = Task::PrintSpecs(kept.begin(), kept.end());
    const TaskRow shown = makeTaskRow(std::move(changed));
    try {
        (void)m_ref.notifier(taskCacheProvider(TaskFilter{})).updateLocalTask(shown);
    } catch (const std::logic_error &mismatch) {
        // The cache holds the task at another stage: its copy there is left to the server's echo.
        qInfo().noquote() << QString::fromUtf8(mismatch.what());
    }
    adopt(shown);
}

void DetailPanel::onDeleteAttachment(const TaskAttachment &attachment)
{
    tk::launch(this, [](QCoro::Task<bool> removing) -> QCoro::Task<> { (void)co_await removing; }(removeAttachment(attachment)));
}

QCoro::Task<bool> DetailPanel::removeAttachment(TaskAttachment attachment)
{
    const int taskId = m_task->id();
    std::vector<TaskAttachment> kept = m_attachments;
    showAttachments(withoutRow(m_attachments, attachment.id));
    // A row the server never stored (an upload that failed) has nothing to delete there.
    if (attachment.id < 0)
        co_return true;
    // A refused deletion puts the row back.
    const tk::ErrorHandler putBack = [this, taskId, kept](std::exception_ptr) {
        if (m_task->id() == taskId)
            showAttachments(kept);
    };
    auto deleting = tk::guarded(this, deleteTaskAttachment(m_ref, taskId, attachment.id));
    co_return co_await tk::guardedCall(std::move(deleting), putBack);
}

void DetailPanel::onOpenAttachment(const TaskAttachment &attachment)
{
    const QUrl url(attachment.url, QUrl::StrictMode);
    if (attachment.url.isEmpty() || !isWebAddress(url))
        return;
    tk::launch(this, launchAttachmentUrl(attachment.url));
}

} // namespace oz
