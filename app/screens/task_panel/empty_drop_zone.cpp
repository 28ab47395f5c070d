/*
 * Paints a button that stands in for an empty file list and reports clicks through
 * QAbstractButton's own signals. Its look depends on the hover flag and on m_busy, which setBusy()
 * changes; headline() derives the wording from m_busy for both the painted title and the
 * accessible name.
 */
#include "screens/task_panel/empty_drop_zone.h"

#include "core/theme/theme_tokens.h"
#include "screens/task_panel/file_icons.h"

#include <QPainter>

namespace oz {
namespace {

constexpr int kDropBadgeSide = 40;

} // namespace

EmptyDropZone::EmptyDropZone(ScreenTheme theme, QWidget *parent) : QAbstractButton(parent), m_theme(std::move(theme)), m_hover(this)
{
    setObjectName(QStringLiteral("emptyDropZone"));
    setAccessibleName(headline());
    setAcceptDrops(false);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize EmptyDropZone::sizeHint() const
{
    return {320, kHeight};
}

QString EmptyDropZone::headline() const
{
    return m_busy ? QStringLiteral("Opening file picker…") : QStringLiteral("Drag & drop files, or click to browse");
}

// Disabling the button is what stops clicks during a pick. The accessible name is a stored copy of
// the headline, so it must be set again after m_busy changes.
void EmptyDropZone::setBusy(bool busy)
{
    m_busy = busy;
    setEnabled(!busy);
    setCursor(busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setAccessibleName(headline());
    update();
}

void EmptyDropZone::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Busy wins over hover, so the zone does not tint while it takes no clicks.
    const bool lit = m_hover.isOn() && !m_busy;
    const QRectF zone = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_theme(lit ? colours::kPrimary : colours::kBorderStrong), 1.2, Qt::DashLine));
    painter.setBrush(m_theme(lit ? colours::kPrimarySoft : colours::kPage));
    painter.drawRoundedRect(zone, radius::k12, radius::k12);

    // If the space tokens have the sizes in their names, the badge runs from 20.5 to 60.5, the
    // headline from 70.5 to 90.5 and the note from 92.5 to 126.5, inside the height of 150. A
    // change to one offset moves what follows.
    const QRectF badge(zone.center().x() - kDropBadgeSide / 2.0, zone.top() + space::k20, kDropBadgeSide, kDropBadgeSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(lit ? colours::kPrimaryTint : colours::kSurfaceMuted));
    painter.drawEllipse(badge);
    paintFileIcon(painter, m_busy ? FileIcon::Hourglass : FileIcon::Upload, badge.adjusted(10, 10, -10, -10),
                  m_theme(lit || m_busy ? colours::kPrimary : colours::kInkMuted));

    const qreal textTop = badge.bottom() + space::k10;
    painter.setPen(m_theme(colours::kInk));
    painter.setFont(AppFonts::ui(13, 600));
    painter.drawText(QRectF(zone.left(), textTop, zone.width(), 20), Qt::AlignCenter, headline());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(AppFonts::ui(11.5, 400));
    // The 34 points of height are for two lines, as the text carries its own line break.
    painter.drawText(QRectF(zone.left() + space::k12, textTop + 22, zone.width() - 2 * space::k12, 34), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("Reference images, design proofs, and other task files\n(max 3MB each)"));
}

} // namespace oz
