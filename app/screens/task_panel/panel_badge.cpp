/*
 * Draws a short label centred on a pill, measuring and painting it with the same font so the text
 * fits the fixed size the widget asks its layout for.
 */
#include "screens/task_panel/panel_badge.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace oz {
namespace {

constexpr int kBadgeHeight = 18;

QFont badgeFont()
{
    return AppFonts::ui(10.5, 700);
}

} // namespace

PanelBadge::PanelBadge(const QString &label, QRgb textColour, QRgb background, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_text(textColour)
    , m_background(background)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("panelBadge"));
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PanelBadge::sizeHint() const
{
    // The width is rounded up so a fractional advance does not cut the last letter: an advance of
    // 50.3 gives 51, plus k8 on either side.
    return {int(std::ceil(QFontMetricsF(badgeFont()).horizontalAdvance(m_label))) + 2 * space::k8, kBadgeHeight};
}

void PanelBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The colours are kept as given and pass through the theme at each paint.
    painter.setBrush(m_theme(m_background));
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.setFont(badgeFont());
    painter.setPen(m_theme(m_text));
    painter.drawText(rect(), Qt::AlignCenter, m_label);
}

} // namespace oz
