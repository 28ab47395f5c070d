/*
 * Paints a full-width track and, over it, a fill whose width follows the fraction fixed at
 * construction.
 */
#include "screens/reports/meter_bar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

constexpr QRgb kMeterTrack = 0xFFF5F7FA;

} // namespace

// The finite test comes before the clamp, which would let a NaN through; an infinite fraction
// therefore gives an empty bar, not a full one.
MeterBar::MeterBar(double fraction, QRgb colour, int height, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_fraction(std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0)
    , m_colour(colour)
    , m_theme(std::move(theme))
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MeterBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal radius = height() / 2.0;
    painter.setBrush(m_theme.pick(kMeterTrack, 0xFF334155));
    painter.drawRoundedRect(rect(), radius, radius);
    if (m_fraction <= 0)
        return;
    painter.setBrush(m_theme(m_colour));
    // A fraction of 0.25 fills 50 of a width of 200.
    painter.drawRoundedRect(QRectF(0, 0, width() * m_fraction, height()), radius, radius);
}

} // namespace oz
