/*
 * Shows counts as a ring with their total and a caption in the middle. The constructor adds up the
 * counts and works out the wedges once, and paintEvent fits them to the current size. Painting
 * goes from back to front: wedges reaching to the centre, a disc that covers their inner half,
 * then the text.
 */
#include "screens/reports/ring_chart.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numbers>

namespace oz {

RingChart::RingChart(std::vector<Slice> slices, QString caption, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_slices(std::move(slices))
    , m_caption(std::move(caption))
    , m_theme(std::move(theme))
{
    // Filled in slice order, zero counts included, because paintEvent pairs wedge i with the
    // colour of slice i.
    std::vector<qint64> counts;
    for (const Slice &slice : m_slices) {
        counts.push_back(slice.count);
        m_total += slice.count;
    }
    m_wedges = ringWedges(counts);
    setFixedHeight(200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RingChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(width() / 2.0, height() / 2.0);
    // With the height of 200 and at least that width the radius is 80, which leaves 20 free above
    // and below.
    const qreal radius = std::min(width(), height()) / 2.5;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Nothing counted: an empty track, so the card still reads as a chart.
    if (m_wedges.empty()) {
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawEllipse(circle);
    }
    // The wedges are in radians, Qt wants degrees. A quarter starting at 12 o'clock has start -π/2
    // and sweep π/2, which become 90 and -90.
    constexpr double kDegrees = 180 / std::numbers::pi;
    for (std::size_t i = 0; i < m_wedges.size(); ++i) {
        QPainterPath wedge(centre);
        // Qt counts angles anticlockwise from 3 o'clock; the wedges run clockwise from 12.
        wedge.arcTo(circle, -m_wedges[i].start * kDegrees, -m_wedges[i].sweep * kDegrees);
        wedge.closeSubpath();
        painter.setBrush(m_theme(m_slices[i].colour));
        painter.drawPath(wedge);
    }
    // The hole is a disc in the surface colour, so it blends in on a ground of that colour.
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawEllipse(centre, radius / 2, radius / 2);

    const QFont totalFont = AppFonts::ui(32, 800);
    const QFont captionFont = AppFonts::ui(13, 400);
    const qreal totalHeight = QFontMetricsF(totalFont).height() * 1.2;
    const qreal captionHeight = QFontMetricsF(captionFont).height();
    // Centres both lines as one block: heights of 48 and 16 start it 32 above the centre.
    const qreal top = centre.y() - (totalHeight + captionHeight) / 2;
    painter.setFont(totalFont);
    // Text is drawn with the pen, which was switched off for the shapes.
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(0, top, width(), totalHeight), Qt::AlignCenter, QString::number(m_total));
    painter.setFont(captionFont);
    painter.setPen(m_theme(0xFF9CA3AF));
    painter.drawText(QRectF(0, top + totalHeight, width(), captionHeight), Qt::AlignCenter, m_caption);
}

} // namespace oz
