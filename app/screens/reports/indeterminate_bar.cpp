/*
 * A looping animation drives the phase from 0 to 1, each value it reports asks for a repaint, and
 * painting turns the phase into the segment's position. Stopping the bar also stops the animation,
 * so an idle bar costs no timer.
 */
#include "screens/reports/indeterminate_bar.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QVariantAnimation>

namespace oz {

IndeterminateBar::IndeterminateBar(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_run(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("indeterminateBar"));
    setFixedHeight(3);
    m_run->setStartValue(0.0);
    m_run->setEndValue(1.0);
    m_run->setDuration(1400);
    m_run->setLoopCount(-1);
    connect(m_run, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_phase = value.toReal();
        update();
    });
}

void IndeterminateBar::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running)
        m_run->start();
    else
        m_run->stop();
    update();
}

void IndeterminateBar::paintEvent(QPaintEvent *)
{
    if (!m_running)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kPrimaryTint));
    // A segment of two fifths of the width enters at the left and leaves at the right.
    const qreal segment = width() * 0.4;
    // At a width of 100 the segment is 40 wide and its left edge runs from -40 through 30 at half
    // phase to 100, so both ends of a loop are out of sight.
    const qreal left = -segment + (width() + segment) * m_phase;
    painter.fillRect(QRectF(left, 0, segment, height()), m_theme(colours::kPrimary));
}

} // namespace oz
