/*
 * Paints an icon in a ringed circle with a title and a message beneath, all placed from the
 * current width so that they stay centred when the widget is resized.
 */
#include "screens/delivery_dashboard/delivery_empty_state.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

// Only the icon's pointer is kept, so the string must outlive the widget, as a string constant
// does.
DeliveryEmptyState::DeliveryEmptyState(const char *icon, QRgb light, QRgb accent, QString title, QString message, ScreenTheme theme,
                                       QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_light(light)
    , m_accent(accent)
    , m_title(std::move(title))
    , m_message(std::move(message))
    , m_theme(std::move(theme))
{
    // Room for the fixed layout: circle 80 to 160, title 178 to 202, message 208 to 248.
    setMinimumHeight(260);
}

void DeliveryEmptyState::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = m_theme(m_accent);
    const QRectF circle(width() / 2.0 - 40, 80, 80, 80);
    painter.setPen(QPen(faded(accent, 0.25), 2));
    painter.setBrush(m_theme(m_light));
    // Inset by half the pen's width, so the ring's outer edge stays within the 80-point circle.
    painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    paintLineDrawing(painter, m_icon, circle.adjusted(24, 24, -24, -24), accent);
    const QRectF text(36, circle.bottom() + 18, width() - 72, 24);
    painter.setPen(m_theme(colours::kInk));
    painter.setFont(AppFonts::ui(17, 700));
    painter.drawText(text, Qt::AlignCenter, m_title);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(type::bodySmall());
    painter.drawText(QRectF(36, text.bottom() + 6, width() - 72, 40), Qt::AlignHCenter | Qt::AlignTop, m_message);
}

} // namespace oz
