#include "components/dashboard/dash_empty_state.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

DashEmptyState::DashEmptyState(QString title, QString message, const char *icon, std::optional<QColor> accent,
                               ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_title(std::move(title)), m_message(std::move(message)), m_icon(icon), m_accent(std::move(accent)),
      m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dashEmptyState"));
    setMinimumHeight(130);
}

void DashEmptyState::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = m_accent ? *m_accent : m_theme(colours::kInkFaint);
    const QColor fill = m_accent ? DashTheme::accentSoft(*m_accent) : m_theme(colours::kSurfaceMuted);
    const qreal top = std::max(0.0, (height() - 120) / 2.0);
    const QRectF tile(width() / 2.0 - 24, top, 48, 48);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, 12, 12);
    paintLineDrawing(painter, m_icon, tile.adjusted(12, 12, -12, -12), ink);
    painter.setPen(m_theme(colours::kInk));
    painter.setFont(AppFonts::ui(14, 700));
    painter.drawText(QRectF(8, tile.bottom() + 12, width() - 16, 22), Qt::AlignCenter, m_title);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(type::caption());
    painter.drawText(QRectF(8, tile.bottom() + 36, width() - 16, 36), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_message);
}

} // namespace oz
