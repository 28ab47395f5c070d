/*
 * Paints still placeholder cards that pulse in the shape of the queue cards to come. The list
 * stacks its cards in a column and hands each a copy of the theme; each card inherits its pulse
 * from `PulseBox` and reads the current `opacity()` whenever it paints.
 */
#include "screens/delivery_dashboard/delivery_skeleton_list.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz {

namespace {

// One rounded block of the placeholder.
void paintSkeletonBone(QPainter &painter, qreal left, qreal top, qreal width, qreal height, qreal radius = 6)
{
    painter.drawRoundedRect(QRectF(left, top, width, height), radius, radius);
}

} // namespace

DeliverySkeletonCard::DeliverySkeletonCard(ScreenTheme theme, QWidget *parent)
    : PulseBox(0.35, 0.80, std::move(theme), parent, kPulse)
{
    setFixedHeight(kHeight);
}

void DeliverySkeletonCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-point inset puts the 1-wide border's centre line inside the widget, so its outer
    // edge isn't cut off.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card, 16, 16);
    // Set after the border and surface are drawn, so the card stays solid and just the bar and
    // bones pulse.
    painter.setOpacity(opacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(0xFFE2E8F0));
    painter.drawRoundedRect(QRectF(card.left(), card.top() + 12, 4, card.height() - 24), 2, 2);
    const qreal left = card.left() + 20;
    const qreal full = card.width() - 36;
    const qreal top = card.top() + 16;
    paintSkeletonBone(painter, left, top, 60, 20);
    paintSkeletonBone(painter, left + full - 70, top, 70, 20);
    paintSkeletonBone(painter, left, top + 32, full, 16);
    paintSkeletonBone(painter, left, top + 56, 130, 13);
    // Measured up from the bottom edge: with the card 154 high this bone runs from 93.5 to 139.5,
    // 8 below the bone above it.
    paintSkeletonBone(painter, left, card.bottom() - 14 - 46, full, 46, 8);
}

DeliverySkeletonList::DeliverySkeletonList(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("deliverySkeletonList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(12);
    for (int card = 0; card < 3; ++card)
        column->addWidget(new DeliverySkeletonCard(theme));
    column->addStretch();
}

} // namespace oz
