/*
 * Draws the button from one flag: `setFiltersActive` stores it, renames the button for assistive
 * technology and asks for a repaint, and `paintEvent` picks the colour and the dot from it.
 */
#include "screens/tasks/stages_button.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/board_icons.h"

#include <QPainter>

namespace oz {
namespace {

constexpr qreal kTuneIcon = 21;
constexpr qreal kFilterDot = 8;
constexpr qreal kFilterDotRing = 1.5;
constexpr qreal kFilterDotTop = 14;
constexpr qreal kFilterDotRight = 13;

} // namespace

StagesButton::StagesButton(ScreenTheme theme, QWidget *parent) : QAbstractButton(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("stagesButton"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    // Gives the button its accessible name, which would otherwise stay unset until the first
    // change.
    setFiltersActive(false);
}

void StagesButton::setFiltersActive(bool active)
{
    m_active = active;
    setAccessibleName(active ? QStringLiteral("Stages, some hidden") : QStringLiteral("Stages"));
    update();
}

void StagesButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.fillRect(rect(), faded(m_theme(0xFF0F172A), 0.05));
    const QColor ink = m_theme(m_active ? colours::kPrimary : 0xFF64748B);
    paintLineDrawing(painter, boardIcons::kTune, QRectF((width() - kTuneIcon) / 2, (height() - kTuneIcon) / 2, kTuneIcon, kTuneIcon), ink);
    if (!m_active)
        return;
    // On the 52 point square the dot spans 31 to 39 across and 14 to 22 down, over the upper right
    // of the icon, which spans 15.5 to 36.5 both ways.
    const QRectF dot(width() - kFilterDotRight - kFilterDot, kFilterDotTop, kFilterDot, kFilterDot);
    painter.setPen(QPen(m_theme(colours::kSurface), kFilterDotRing));
    painter.setBrush(m_theme(colours::kPrimary));
    painter.drawEllipse(dot);
}

} // namespace oz
