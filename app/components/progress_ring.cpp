/*
 * Draws a round arc turned by a looping animation. Each animation step stores the turn, from 0 to
 * 1, and asks for a repaint, where it becomes the arc's start angle. Showing the widget starts the
 * animation and hiding it stops it, so a hidden ring asks for no repaints.
 */
#include "components/progress_ring.h"

#include <QPainter>
#include <QVariantAnimation>

namespace oz {

ProgressRing::ProgressRing(QRgb colour, qreal lineWidth, int diameter, ScreenTheme theme, QWidget *parent)
    : ProgressRing([colour, theme = std::move(theme)] { return theme(colour); }, lineWidth, diameter, parent)
{
}

ProgressRing::ProgressRing(std::function<QColor()> colour, qreal lineWidth, int diameter, QWidget *parent)
    : QWidget(parent), m_colour(std::move(colour)), m_lineWidth(lineWidth), m_diameter(diameter), m_spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("progressRing"));
    setMinimumSize(diameter, diameter);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_turn = value.toReal();
        update();
    });
}

bool ProgressRing::isSpinning() const
{
    return m_spin->state() == QAbstractAnimation::Running;
}

void ProgressRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_spin->start();
}

void ProgressRing::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_spin->stop();
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen straddles the arc's path, so a 28 point ring with a 2 point line takes a side of 26
    // to stay within its diameter.
    const qreal side = m_diameter - m_lineWidth;
    const QRectF ring(QPointF(width() - side, height() - side) / 2, QSizeF(side, side));
    painter.setPen(QPen(m_colour(), m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the minus sign turns
    // the ring clockwise.
    painter.drawArc(ring, int(-m_turn * 360 * 16), 270 * 16);
}

} // namespace oz
