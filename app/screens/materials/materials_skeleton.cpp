/*
 * Paints placeholder rows straight onto the widget, without child widgets or a model. The
 * positions are worked out from the current width at each paint, so a resize needs no code here,
 * and setCompact() just stores the form and asks for a repaint.
 */
#include "screens/materials/materials_skeleton.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

MaterialsSkeleton::MaterialsSkeleton(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("materialsSkeleton"));
}

void MaterialsSkeleton::setCompact(bool compact)
{
    m_compact = compact;
    update();
}

void MaterialsSkeleton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor bar = m_theme(colours::kSurfaceMuted);
    const QColor rule = m_theme(colours::kBorder);
    const qreal side = m_compact ? space::k16 : space::k24;
    // Takes the bar's middle line and draws 5 above and 5 below it. A negative width, possible in
    // a narrow widget, becomes 0.
    const auto drawBar = [&](qreal left, qreal width, qreal centre) {
        painter.setBrush(bar);
        painter.drawRoundedRect(QRectF(left, centre - 5, std::max(0.0, width), 10), radius::k4, radius::k4);
    };
    for (int i = 0; i < kRows; ++i) {
        const qreal top = i * kRowHeight;
        const qreal centre = top + kRowHeight / 2.0;
        painter.fillRect(QRectF(0, top + kRowHeight - 1, width(), 1), rule);
        painter.setBrush(bar);
        painter.drawRoundedRect(QRectF(side, centre - 14, 28, 28), radius::k8, radius::k8);
        const qreal textLeft = side + 28 + space::k12;
        const qreal right = width() - side;
        if (m_compact) {
            // The name's bar gives way first when the row is short of room.
            drawBar(right - 56, 56, centre);
            // The widths run 120, 140, 160 and start over, so the rows look like names of
            // different lengths.
            drawBar(textLeft, std::min<qreal>(120 + 20 * (i % 3), right - 56 - space::k12 - textLeft), centre);
        } else {
            drawBar(textLeft, 140 + 30 * (i % 3), centre);
            // Columns are counted back from the right edge with gaps of 48: they start 72, 184 and
            // 312 before it.
            drawBar(right - 72, 72, centre);
            drawBar(right - 72 - 48 - 64, 64, centre);
            drawBar(right - 72 - 48 - 64 - 48 - 80, 80, centre);
        }
    }
}

} // namespace oz
