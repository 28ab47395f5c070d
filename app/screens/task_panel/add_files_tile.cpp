/*
 * Draws the add tile by hand and leaves clicking to QAbstractButton. The hover flag and the busy
 * flag together choose the colours at each paint, and setBusy keeps the flag, the enabled state
 * and the cursor in step.
 */
#include "screens/task_panel/add_files_tile.h"

#include "core/theme/theme_tokens.h"
#include "screens/task_panel/attachment_card.h"
#include "screens/task_panel/file_icons.h"

#include <QPainter>

namespace oz {

AddFilesTile::AddFilesTile(ScreenTheme theme, QWidget *parent) : QAbstractButton(parent), m_theme(std::move(theme)), m_hover(this)
{
    setObjectName(QStringLiteral("addFilesTile"));
    setAccessibleName(QStringLiteral("Add files"));
    setFixedSize(AttachmentCard::kSize);
    setCursor(Qt::PointingHandCursor);
}

QSize AddFilesTile::sizeHint() const
{
    return AttachmentCard::kSize;
}

// Disabling the button is what stops the clicks; the flag serves the painting. A repaint is asked
// for because the tint depends on it.
void AddFilesTile::setBusy(bool busy)
{
    m_busy = busy;
    setEnabled(!busy);
    setCursor(busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void AddFilesTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pointer may still rest on the tile when it turns busy, so hover alone must not light it.
    const bool lit = m_hover.isOn() && !m_busy;
    // The inset matches the line of a card's frame, 3 for the shadow room and half a point for the
    // pen, so tile and cards line up. Of 128 by 120 it leaves 121 by 113.
    const QRectF tile = QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5);
    QPen dashed(m_theme(lit ? colours::kPrimary : colours::kBorderStrong), 1.2, Qt::DashLine);
    painter.setPen(dashed);
    painter.setBrush(m_theme(lit ? colours::kPrimarySoft : colours::kSurface));
    painter.drawRoundedRect(tile, radius::k10, radius::k10);
    const QColor ink = m_theme(lit ? colours::kPrimary : colours::kInkMuted);
    const QPointF centre = tile.center();
    // Offsets run down from the tile's top: icon 26 to 48, title 56 to 74, limit 74 to 90. The 11
    // is half the icon's side and centres it.
    paintFileIcon(painter, FileIcon::Plus, QRectF(centre.x() - 11, tile.top() + 26, 22, 22), ink);
    painter.setPen(ink);
    painter.setFont(AppFonts::ui(12.5, 600));
    painter.drawText(QRectF(tile.left(), tile.top() + 56, tile.width(), 18), Qt::AlignCenter, QStringLiteral("Add files"));
    painter.setPen(m_theme(colours::kInkFaint));
    painter.setFont(AppFonts::ui(11, 400));
    painter.drawText(QRectF(tile.left(), tile.top() + 74, tile.width(), 16), Qt::AlignCenter, QStringLiteral("3MB max"));
}

} // namespace oz
