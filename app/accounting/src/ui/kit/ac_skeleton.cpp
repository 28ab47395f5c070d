#include "accounting/src/ui/kit/ac_skeleton.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QLinearGradient>
#include <QPainter>

namespace oz::accounting {

AcSkeleton::AcSkeleton(int width, int height, QWidget *parent)
    : QWidget(parent), m_start(tk::Clock::current().now())
{
    setObjectName(QStringLiteral("acSkeleton"));
    setFixedSize(width, height);
    m_ticker.setSingleShot(false);
    m_ticker.setInterval(std::chrono::milliseconds(40));
    connect(&m_ticker, &tk::Timer::timeout, this, qOverload<>(&QWidget::update));
}

qreal AcSkeleton::phase() const
{
    const qint64 elapsed = m_start.msecsTo(tk::Clock::current().now());
    return qreal(((elapsed % kAcSkeletonPeriodMs) + kAcSkeletonPeriodMs) % kAcSkeletonPeriodMs) / kAcSkeletonPeriodMs;
}

void AcSkeleton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ticker.start();
}

void AcSkeleton::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_ticker.stop();
}

void AcSkeleton::paintEvent(QPaintEvent *)
{
    // In the box's own terms, -1 at its left edge and +1 at its right, the gradient runs from
    // 3t - 2 to 3t: the light band enters at the left and leaves at the right.
    const qreal t = phase();
    const auto xAt = [this](qreal unit) { return (unit + 1) / 2 * width(); };
    QLinearGradient sweep(QPointF(xAt(3 * t - 2), 0), QPointF(xAt(3 * t), 0));
    sweep.setColorAt(0.35, AcColors::slate100());
    sweep.setColorAt(0.5, AcColors::surfaceAlt());
    sweep.setColorAt(0.65, AcColors::slate100());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sweep);
    painter.drawRoundedRect(QRectF(rect()), 5, 5);
}

} // namespace oz::accounting
