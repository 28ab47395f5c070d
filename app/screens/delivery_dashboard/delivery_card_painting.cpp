/*
 * Draws the shared parts of a delivery card straight onto a QPainter the caller has set up.
 * Nothing is kept between calls, but the pen, brush and font, and for the entrance the opacity and
 * translation, stay changed afterwards, so a caller that needs the old state brackets the calls
 * with save and restore.
 */
#include "screens/delivery_dashboard/delivery_card_painting.h"

#include "components/motion_curves.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz {

namespace {

constexpr qreal kDeliveryPillHeight = 24;

} // namespace

qreal deliveryPillWidth(const QString &label)
{
    // The text area starts 21 in and ends 8 before the edge, 29 in all, so 31 leaves the label 2
    // to spare: a 60 wide label gives a 91 wide pill.
    return QFontMetricsF(type::badge()).horizontalAdvance(label) + 31;
}

void paintDeliveryPill(QPainter &painter, qreal left, qreal top, const QString &label, const QColor &accent, const QColor &ground)
{
    const QRectF pill(left, top, deliveryPillWidth(label), kDeliveryPillHeight);
    painter.setPen(QPen(faded(accent, 0.30), 1));
    painter.setBrush(ground);
    // The half-pixel inset keeps the 1 wide outline inside the pill's rectangle.
    painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), kDeliveryPillHeight / 2, kDeliveryPillHeight / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawEllipse(QPointF(pill.left() + 12.5, pill.center().y()), 2.5, 2.5);
    painter.setPen(accent);
    painter.setFont(type::badge());
    painter.drawText(pill.adjusted(21, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
}

void paintDeliveryProjectLine(QPainter &painter, const QRectF &line, const DeliveryProject &project, const ScreenTheme &theme)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(project.colour);
    painter.drawEllipse(QPointF(line.left() + 4, line.center().y()), 4, 4);
    const QFont font = type::caption();
    painter.setFont(font);
    painter.setPen(theme(colours::kInkMuted));
    const QRectF text = line.adjusted(14, 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(font).elidedText(project.name, Qt::ElideRight, text.width()));
}

void applyDeliveryEntrance(QPainter &painter, double entrance, qreal cardHeight)
{
    painter.setOpacity(painter.opacity() * motion::easeOut(entrance));
    // A 200 high card starts 12 lower.
    painter.translate(0, (1 - motion::easeOutCubic(entrance)) * 0.06 * cardHeight);
}

} // namespace oz
