/*
 * Paints a two-line note beside an icon in a coloured tile, from one content value handed to
 * render(). That value supplies the texts, the icon and both tile colours, and is kept for
 * painting and for the size hints. Painting and measuring take their fonts from the same two
 * helpers, so the measured width fits the drawn text.
 */
#include "screens/task_panel/status_note.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz {
namespace {

constexpr int kNoteIcon = 17;

QFont noteTitleFont()
{
    return AppFonts::ui(13, 600);
}

QFont noteSubtitleFont()
{
    return AppFonts::ui(11.5, 400);
}

} // namespace

StatusNote::StatusNote(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("statusNote"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatusNote::render(const StatusNoteContent &note)
{
    // Rendering the same content again stops here, so callers can repeat it without causing a
    // repaint.
    if (note == m_note)
        return;
    m_note = note;
    setAccessibleName(note.title);
    setAccessibleDescription(note.subtitle);
    update();
}

QSize StatusNote::sizeHint() const
{
    // The wider of the two texts decides the preferred width, so that neither is elided when there
    // is room.
    const int text = std::max(QFontMetrics(noteTitleFont()).horizontalAdvance(m_note.title),
                              QFontMetrics(noteSubtitleFont()).horizontalAdvance(m_note.subtitle));
    return {kTile + space::k10 + text, 38};
}

QSize StatusNote::minimumSizeHint() const
{
    // Far less than the texts may need: the note can shrink to the tile and a short stub, and
    // paintEvent elides the rest.
    return {kTile + space::k10 + space::k24, 38};
}

void StatusNote::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0, (height() - kTile) / 2.0, kTile, kTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(m_note.tile));
    painter.drawRoundedRect(tile, radius::k8, radius::k8);
    const qreal iconInset = (kTile - kNoteIcon) / 2.0;
    paintPanelIcon(painter, m_note.icon, tile.adjusted(iconInset, iconInset, -iconInset, -iconInset), m_theme(m_note.accent));

    const int left = kTile + space::k10;
    // Below the width of tile and gap this would be negative, so it stops at 0.
    const int room = std::max(0, width() - left);
    const QFontMetrics titleMetrics(noteTitleFont());
    const QFontMetrics subtitleMetrics(noteSubtitleFont());
    const int block = titleMetrics.height() + subtitleMetrics.height();
    // The two lines are centred as one block: heights of 17 and 15 make 32, which in a note 38
    // high starts at 3.
    const int top = (height() - block) / 2;
    painter.setFont(noteTitleFont());
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRect(left, top, room, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_note.title, Qt::ElideRight, room));
    painter.setFont(noteSubtitleFont());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRect(left, top + titleMetrics.height(), room, subtitleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     subtitleMetrics.elidedText(m_note.subtitle, Qt::ElideRight, room));
}

} // namespace oz
