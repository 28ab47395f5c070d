// What the task details page does: "Advance Stage" asks on the advance-stage card and moves the
// task to the stage after the one the card shows when confirmed, then posts the card's note to
// the task's discussion; "Approve Deisgn Stage" moves a task awaiting approval to client
// approved; "Upload" picks artwork files and uploads them as task files, one after another.
// One move runs at a time, and a refused one says why.
#include "screens/design_task_page/task_details_screen.h"

#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "components/toast/failure_toast.h"
#include "notifiers/message_notifier.h"
#include "providers/attachment_provider.h"
#include "providers/message_provider.h"
#include "providers/task_cache_provider.h"
#include "screens/design_task_page/advance_stage_popup.h"
#include "screens/design_task_page/task_details_rules.h"
#include "states/stage_move_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/platform_exception.h>

#include <QDebug>

namespace oz {

void TaskDetailsScreen::advance()
{
    if (m_moving || !m_task || m_popup)
        return;
    if (!nextStage(m_task->status())) {
        AppToast::info(QStringLiteral("No explicit next stage from current phase"));
        return;
    }
    m_popup = AdvanceStagePopup::show(m_advance, *m_task, [this](AdvanceStagePopup::Confirmation confirmation) {
        tk::launch(this, runMove(confirmation.target, std::move(confirmation.note)));
    }, m_theme);
}

void TaskDetailsScreen::approveDesign()
{
    if (m_moving || !m_task || !offersDesignApproval(m_task->status()))
        return;
    tk::launch(this, runMove(TaskStatus::clientApproved, std::nullopt));
}

QCoro::Task<> TaskDetailsScreen::runMove(TaskStatus target, std::optional<QString> note)
{
    // Set before anything is sent: a second tap meanwhile starts nothing.
    setMoving(true);
    const int taskId = m_taskId;
    const tk::ErrorHandler failed = failureToast(QStringLiteral("Couldn’t move the task"));
    auto move = tk::guarded(this, TaskCacheProvider::setTaskState(m_ref, taskId, target));
    const bool moved = co_await tk::guardedCall(std::move(move), failed);
    if (moved && note) {
        auto post = tk::guarded(this, m_ref.notifier(messageNotifierProvider).createMessage(taskId, *note));
        if (!co_await post)
            AppToast::error(QStringLiteral("Couldn’t post the note"), {m_ref.read(messageNotifierProvider).error.value_or(QString())});
    }
    setMoving(false);
}

void TaskDetailsScreen::pickArtworks()
{
    if (m_uploading)
        return;
    tk::launch(this, runPick());
}

QCoro::Task<> TaskDetailsScreen::runPick()
{
    m_uploading = true;
    const tk::ErrorHandler pickFailed = [this](std::exception_ptr error) {
        m_uploading = false;
        AppToast::error(QStringLiteral("Error picking files: ") + tk::describeError(error));
    };
    auto picking = tk::guarded(this, tk::host::openFilePaths(
        {{QStringLiteral("Artwork"), {"jpg", "jpeg", "png", "gif", "pdf", "svg", "fig", "sketch", "xd", "zip"}}}));
    const std::optional<QStringList> picked = co_await tk::guardedCall(std::move(picking), pickFailed);
    if (!picked)
        co_return;
    const QStringList &paths = *picked;
    int uploaded = 0;
    // Each file is tried; the last failure's text is told with the count.
    std::optional<QString> failure;
    const tk::ErrorHandler uploadFailed = [&failure](std::exception_ptr error) {
        failure = tk::describeError(error);
        qInfo().noquote() << "error caught while trying to upload: " + *failure;
    };
    for (const QString &path : paths) {
        auto uploading = tk::guarded(this, uploadTaskAttachment(m_ref, m_taskId, path, false, {}));
        if (co_await tk::guardedCall(std::move(uploading), uploadFailed))
            ++uploaded;
    }
    m_uploading = false;
    if (paths.isEmpty())
        co_return;
    if (uploaded > 0)
        AppToast::success(QString::number(uploaded) + QStringLiteral(" file(s) uploaded"), {failure ? *failure : QString()});
    else if (failure)
        AppToast::error(QStringLiteral("Couldn’t upload the files"), {*failure});
    co_await loadArtworks();
}

QCoro::Task<> TaskDetailsScreen::loadArtworks()
{
    // A failure leaves the list as it was.
    const tk::ErrorHandler keepList = [](std::exception_ptr error) { qInfo().noquote() << "artworks not loaded: " + tk::describeError(error); };
    auto loading = tk::guarded(this, loadTaskAttachments(m_ref, m_taskId));
    const std::optional<std::vector<TaskAttachment>> files = co_await tk::guardedCall(std::move(loading), keepList);
    if (!files)
        co_return;
    m_artworks = artworksOf(*files);
    renderArtworks();
}

} // namespace oz
