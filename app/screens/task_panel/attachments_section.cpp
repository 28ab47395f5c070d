/*
 * Turns a list of attachments into cards and carries out what the user asks of them. render
 * compares the new rows with the cards it has, keeps the unchanged ones and lays everything out
 * again. Picking runs from pickFiles through pickAndUpload, with m_busy held from the click until
 * the uploads end. Opening chooses between a preview and the system, and the preview's save leads
 * back here to download. The uploaded or removed files show up only when the owner calls render
 * again.
 */
#include "screens/task_panel/attachments_section.h"

#include "components/flow_layout.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/add_files_tile.h"
#include "screens/task_panel/attachment_card.h"
#include "screens/task_panel/attachment_preview.h"
#include "screens/task_panel/empty_drop_zone.h"
#include "screens/task_panel/image_preview_body.h"
#include "screens/task_panel/text_preview_body.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>

#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {
namespace {

constexpr int kAttachmentGap = space::k8;

std::vector<PickedFile> pickedFilesAt(const QStringList &paths)
{
    // The picker gives paths only; splitPickedFiles also needs the names and sizes, read from the
    // disk here.
    std::vector<PickedFile> picked;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        picked.push_back({.path = path, .name = file.fileName(), .sizeBytes = file.size()});
    }
    return picked;
}

// Written whole or not at all: a file already there is replaced only by the complete copy.
[[nodiscard]] bool writeSavedFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // The chain stops at the first failure, a short write included. Without a commit QSaveFile
    // drops its temporary file and leaves the target as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void tellSaveFailed()
{
    AppToast::error(QStringLiteral("Couldn't save the file – try again."));
}

} // namespace

AttachmentsSection::AttachmentsSection(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_empty(new EmptyDropZone(m_theme))
    , m_grid(new QWidget)
    , m_flow(new FlowLayout(kAttachmentGap, kAttachmentGap, m_grid))
    , m_addTile(new AddFilesTile(m_theme))
{
    setObjectName(QStringLiteral("attachmentsSection"));
    m_grid->setObjectName(QStringLiteral("attachmentGrid"));
    m_flow->setContentsMargins(0, 0, 0, 0);
    m_flow->addWidget(m_addTile);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_empty);
    column->addWidget(m_grid);
    connect(m_empty, &QAbstractButton::clicked, this, &AttachmentsSection::pickFiles);
    connect(m_addTile, &QAbstractButton::clicked, this, &AttachmentsSection::pickFiles);
    // Starts with the empty zone shown and the grid hidden, until the owner gives a list.
    render({});
}

void AttachmentsSection::render(const Attachments &attachments)
{
    const Attachments visible = visibleFiles(attachments);
    m_empty->setVisible(visible.empty());
    m_grid->setVisible(!visible.empty());

    std::map<int, AttachmentCard *> kept;
    std::vector<AttachmentCard *> order;
    for (const TaskAttachment &attachment : visible) {
        // cardFor takes a reused card out of m_cards, so the loop below finds only the stale ones.
        // With cards 1 and 2 and new rows 2 (unchanged) and 3, card 2 is kept, 3 is made and 1 is
        // deleted.
        AttachmentCard *card = cardFor(attachment);
        kept[attachment.id] = card;
        order.push_back(card);
    }
    // What is left of the old cards shows a row no longer there, or no longer as it was.
    for (auto &[id, card] : m_cards) {
        // Hidden at once, since deleteLater waits for the event loop. A direct delete could
        // destroy a card whose own click led to this render.
        card->hide();
        card->deleteLater();
    }
    // Deleting a layout item leaves its widget alive, so the add tile and the kept cards survive
    // and can be added again in the new order.
    while (m_flow->count() > 0)
        delete m_flow->takeAt(0);
    m_flow->addWidget(m_addTile);
    for (AttachmentCard *card : order) {
        m_flow->addWidget(card);
        // A card created under a grid that is already visible stays hidden until it is shown.
        card->show();
    }
    m_cards = std::move(kept);
    m_order = std::move(order);
}

AttachmentCard *AttachmentsSection::cardFor(const TaskAttachment &attachment)
{
    // A card whose row changed (a stored file in place of its upload) is a new card.
    if (const auto found = m_cards.find(attachment.id); found != m_cards.end() && found->second->attachment() == attachment) {
        AttachmentCard *card = found->second;
        m_cards.erase(found);
        return card;
    }
    return new AttachmentCard(attachment,
                              {.open = [this, attachment] { openAttachment(attachment); },
                               .remove = [this, attachment] { m_actions.remove(attachment); },
                               .loadImage = m_actions.loadImage},
                              m_theme, m_grid);
}

void AttachmentsSection::setBusy(bool busy)
{
    m_busy = busy;
    m_empty->setBusy(busy);
    m_addTile->setBusy(busy);
}

void AttachmentsSection::pickFiles()
{
    // Needed beside the disabled look of the tiles, as pickFiles is public and can be called from
    // elsewhere.
    if (m_busy)
        return;
    // Set before the launch, so a second click while the picker is open starts nothing.
    setBusy(true);
    tk::launch(this, pickAndUpload());
}

QCoro::Task<> AttachmentsSection::pickAndUpload()
{
    // A failure goes on to the launch, which reports it; the section is idle again first.
    const tk::ErrorHandler idle = [this](std::exception_ptr) { setBusy(false); };
    auto picking = tk::guarded(this, tk::host::openFilePaths({}));
    // The result can be dereferenced at once: with rethrow a failure leaves the coroutine here
    // instead of giving an empty optional.
    const QStringList paths = *co_await tk::guardedCall(std::move(picking), idle, tk::AfterFailure::rethrow);
    const PickedFiles picked = splitPickedFiles(pickedFilesAt(paths));
    // Said before the uploads start, so the user need not wait for them to learn what was left
    // out.
    if (!picked.skippedNames.isEmpty())
        AppToast::warning(skippedFilesWarning(picked.skippedNames));
    // With no path left, because nothing was picked or everything was too large, the upload action
    // is not called.
    if (!picked.paths.isEmpty()) {
        auto uploading = tk::guarded(this, m_actions.upload(picked.paths));
        (void)co_await tk::guardedCall(std::move(uploading), idle, tk::AfterFailure::rethrow);
    }
    setBusy(false);
}

void AttachmentsSection::openAttachment(const TaskAttachment &attachment)
{
    if (attachment.url.isEmpty())
        return;
    QWidget *body = nullptr;
    // An image is tested first; a file that is neither image nor text leaves `body` null and goes
    // to the system.
    if (attachment.kind() == AttachmentKind::image)
        body = new ImagePreviewBody(attachment.url, m_actions.followImagePreview, m_theme);
    else if (attachment.isTextPreview())
        body = new TextPreviewBody(attachment.url, m_actions.followTextPreview, m_theme);
    if (!body) {
        m_actions.openExternally(attachment);
        return;
    }
    (void)showAttachmentPreview(this, attachment, body, [section = QPointer(this), attachment] {
        // The preview lives in the navigator, not in this section, and may outlast it; a save
        // asked for after that does nothing.
        if (section)
            section->saveAttachment(attachment);
    });
}

void AttachmentsSection::saveAttachment(const TaskAttachment &attachment)
{
    if (attachment.url.isEmpty())
        return;
    tk::launch(this, download(attachment));
}

// The attachment is taken by value: the coroutine goes on after saveAttachment has returned, when
// a reference might point to nothing.
QCoro::Task<> AttachmentsSection::download(TaskAttachment attachment)
{
    const tk::ErrorHandler failed = [](std::exception_ptr) { tellSaveFailed(); };
    auto asking = tk::guarded(this, tk::host::saveFilePath(attachment.fileName, {}, QStringLiteral("Save file")));
    const std::optional<std::optional<QString>> path = co_await tk::guardedCall(std::move(asking), failed);
    // The outer optional is empty when asking failed, which `failed` has already told the user;
    // the inner one when no path was chosen, which needs no message.
    if (!path || !*path)
        co_return;
    // Fetched only once a path is known, so backing out of the dialog costs no transfer.
    auto fetching = tk::guarded(this, m_actions.download(attachment.url));
    const std::optional<QByteArray> bytes = co_await tk::guardedCall(std::move(fetching), failed);
    if (!bytes)
        co_return;
    if (writeSavedFile(**path, *bytes))
        AppToast::success(QStringLiteral("Saved to ") + **path);
    else
        tellSaveFailed();
}

} // namespace oz
