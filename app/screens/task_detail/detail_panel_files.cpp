// The task panel's files: the list of the task's attachments that the Files tab and the print
// specs show, loaded when the panel is given a task, reloaded on demand, uploaded one file at a
// time under temporary ids from -1 down, and deleted at once with the server told afterwards.
// Every change is a new list, and a reply for a task the panel no longer shows is dropped.
#include "screens/task_detail/detail_panel.h"

#include "core/wire/date_time.h"
#include "providers/attachment_provider.h"
#include "screens/task_detail/attachment_rules.h"
#include "screens/task_detail/files_tab.h"
#include "utils/exception_text.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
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
            .fetchText = [this](QString url) { return fetchAttachmentText(m_ref, std::move(url)); },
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
    std::vector<TaskAttachment> loaded;
    try {
        auto loading = tk::guarded(this, loadTaskAttachments(m_ref, taskId));
        loaded = co_await loading;
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &) {
        co_return; // the list stays as it was
    }
    if (m_task->id() == taskId)
        showAttachments(std::move(loaded));
}

QCoro::Task<> DetailPanel::onUploadAttachments(QStringList paths, bool isSpecSheet, std::vector<PrintSpec> printSpecs)
{
    const int taskId = m_task->id();
    for (const QString &path : paths) {
        if (m_task->id() != taskId)
            co_return;
        const QFileInfo file(path);
        if (!file.exists()) {
            qInfo().noquote() << "error caught while trying to upload: " + path + " can no longer be read";
            co_return;
        }
        const int temporaryId = m_nextTempId--;
        showAttachments(withRow(m_attachments, uploadingRow({.temporaryId = temporaryId,
                                                             .fileName = file.fileName(),
                                                             .sizeBytes = file.size(),
                                                             .mimeType = mimeTypeForFile(path),
                                                             .uploadedByName = m_user ? m_user->name : QStringLiteral("You"),
                                                             .isSpecSheet = isSpecSheet},
                                                            DateTime::now())));
        try {
            auto uploading = tk::guarded(this, uploadTaskAttachment(m_ref, taskId, path, isSpecSheet, printSpecs));
            const TaskAttachment stored = co_await uploading;
            showAttachments(withRowReplaced(m_attachments, temporaryId, stored));
            if (m_host.onReload)
                m_host.onReload();
        } catch (const tk::ContextDestroyed &) {
            throw;
        } catch (const std::exception &error) {
            qInfo().noquote() << "error caught while trying to upload: " + textOf(error);
            showAttachments(withUploadFailed(m_attachments, temporaryId));
        }
    }
}

void DetailPanel::onDeleteAttachment(const TaskAttachment &attachment)
{
    std::vector<TaskAttachment> kept = m_attachments;
    showAttachments(withoutRow(m_attachments, attachment.id));
    // A row the server never stored (an upload that failed) has nothing to delete there.
    if (attachment.id >= 0)
        tk::launch(this, deleteAttachment(m_task->id(), attachment.id, std::move(kept)));
}

QCoro::Task<> DetailPanel::deleteAttachment(int taskId, int attachmentId, std::vector<TaskAttachment> kept)
{
    try {
        auto deleting = tk::guarded(this, deleteTaskAttachment(m_ref, taskId, attachmentId));
        co_await deleting;
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &) {
        if (m_task->id() == taskId)
            showAttachments(std::move(kept));
    }
}

void DetailPanel::onOpenAttachment(const TaskAttachment &attachment)
{
    const QUrl url(attachment.url, QUrl::StrictMode);
    if (attachment.url.isEmpty() || !isWebAddress(url))
        return;
    tk::launch(this, launchAttachmentUrl(attachment.url));
}

} // namespace oz
