/*
 * Wires one file's tile in its constructor and then reacts to the pointer, clicks and resizing.
 * The attachment is not changed after construction, so cursor, ring and picture loading are
 * settled there, and a changed file needs a new tile. The picture arrives later through
 * loadPicture, which repaints; a derived look draws it with paintPictureCovering and positions the
 * parts in placeParts.
 */
#include "screens/task_panel/attachment_tile.h"

#include "components/progress_ring.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPainter>

namespace oz {

AttachmentTile::AttachmentTile(TaskAttachment attachment, Actions actions, ScreenTheme theme, Setup setup, QWidget *parent)
    : QAbstractButton(parent)
    , m_attachment(std::move(attachment))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_size(setup.size)
    , m_hover(this)
    , m_delete(setup.deleteButton)
{
    setAccessibleName(m_attachment.fileName);
    setToolTip(m_attachment.fileName);
    setFixedSize(m_size);
    setCursor(isUploading() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The button comes without a parent; from here on the tile owns and deletes it.
    m_delete->setParent(this);
    m_delete->hide();
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        if (m_actions.remove)
            m_actions.remove();
    });
    // Copied out because `setup` is gone by the time a click arrives.
    const bool opensOnlyWithAddress = setup.opensOnlyWithAddress;
    connect(this, &QAbstractButton::clicked, this, [this, opensOnlyWithAddress] {
        if (isUploading() || (opensOnlyWithAddress && m_attachment.url.isEmpty()) || !m_actions.open)
            return;
        m_actions.open();
    });
    if (isUploading()) {
        m_ring = new ProgressRing(setup.ringColour, setup.ringWidth, setup.ringSide, m_theme, this);
        m_ring->setObjectName(setup.ringName);
        m_ring->setFixedSize(setup.ringSide, setup.ringSide);
    }
    const bool hasPicture = setup.picturesOfEveryKind || m_attachment.kind() == AttachmentKind::image;
    if (hasPicture && !m_attachment.url.isEmpty() && m_actions.loadImage)
        tk::launch(this, loadPicture(m_attachment.url));
}

QCoro::Task<> AttachmentTile::loadPicture(QString url)
{
    auto loading = tk::guarded(this, m_actions.loadImage(std::move(url)));
    const QByteArray bytes = co_await loading;
    QImage picture = QImage::fromData(bytes);
    // Bytes that do not decode leave m_picture unset, so showsPicture stays false.
    if (picture.isNull())
        co_return;
    m_picture = std::move(picture);
    update();
}

void AttachmentTile::paintPictureCovering(QPainter &painter, const QRectF &box) const
{
    if (!m_picture)
        return;
    // A 200 by 100 picture in a 50 by 50 box becomes 100 by 50 and reaches 25 points past either
    // side. Nothing is clipped here; that is up to the caller.
    const QSizeF covering = QSizeF(m_picture->size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    painter.drawImage(QRectF(box.center() - QPointF(covering.width() / 2, covering.height() / 2), covering), *m_picture);
}

void AttachmentTile::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_delete->setVisible(!isUploading());
}

void AttachmentTile::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_delete->hide();
}

void AttachmentTile::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    // Qt holds back a hidden widget's resize event until it is shown, so the constructor's
    // setFixedSize does not call the pure virtual placeParts too early.
    placeParts(*m_delete, m_ring);
}

} // namespace oz
