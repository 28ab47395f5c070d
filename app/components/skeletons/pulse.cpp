/*
 * Turns elapsed time into the look of a placeholder box. The repeating timer only asks for
 * repaints; the paint reads the clock and works out the opacity from the starting time, so a late
 * tick costs smoothness but never shifts the swing. The base supplies time, bounds and curve, and
 * its subclasses choose shape and colour. PulseLight can instead use the same elapsed time to move
 * a gradient.
 */
#include "components/skeletons/pulse.h"

#include "components/motion_curves.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/timer.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace oz {

PulseBox::PulseBox(qreal from, qreal to, ScreenTheme theme, QWidget *parent, std::chrono::milliseconds halfPeriod)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_from(from)
    , m_to(to)
    , m_halfPeriod(halfPeriod)
    , m_started(tk::Clock::current().now())
    , m_tick(new tk::Timer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tick->setSingleShot(false);
    m_tick->setInterval(kTick);
    connect(m_tick, &tk::Timer::timeout, this, qOverload<>(&QWidget::update));
    m_tick->start();
}

PulseBox::~PulseBox() = default;

qint64 PulseBox::elapsedMs() const
{
    return m_started.msecsTo(tk::Clock::current().now());
}

qreal PulseBox::progress() const
{
    // A full swing is out and back: with 1100 ms each way, 1650 ms lies past the turn and counts
    // as 2200 - 1650 = 550, so the progress is 0.5 on the way back.
    const qint64 period = 2 * m_halfPeriod.count();
    const qint64 at = elapsedMs() % period;
    const qint64 fromTurn = at <= m_halfPeriod.count() ? at : period - at;
    return qreal(fromTurn) / qreal(m_halfPeriod.count());
}

qreal PulseBox::opacity() const
{
    return m_from + (m_to - m_from) * motion::easeInOut(progress());
}

Pulse::Pulse(int width, int height, bool circle, ScreenTheme theme, QWidget *parent)
    : PulseBox(0.35, 0.85, std::move(theme), parent)
    , m_circle(circle)
{
    setObjectName(QStringLiteral("pulse"));
    setFixedSize(width, height);
}

QPainterPath Pulse::shape() const
{
    QPainterPath path;
    if (m_circle) {
        const qreal diameter = qMin(width(), height());
        path.addEllipse(QRectF(QPointF(0, 0), QSizeF(diameter, diameter)).translated((width() - diameter) / 2, (height() - diameter) / 2));
    } else {
        path.addRoundedRect(QRectF(rect()), 6, 6);
    }
    return path;
}

void Pulse::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    QColor fill = QColor::fromRgba(colours::kOnSidebar);
    // This alpha multiplies with the painter's opacity, so the box stays faint even at the top of
    // its swing.
    fill.setAlpha(0x22);
    painter.fillPath(shape(), fill);
}

PulseLight::PulseLight(int width, int height, qreal radius, ScreenTheme theme, QWidget *parent)
    : PulseBox(0.5, 1.0, std::move(theme), parent)
    , m_radius(radius)
{
    setObjectName(QStringLiteral("pulseLight"));
    if (width >= 0)
        setFixedSize(width, height);
    else
        setFixedHeight(height);
}

void PulseLight::setSweep(const SkeletonSweep *sweep)
{
    // Only the pointer is kept, so the preset must outlive the box; null returns the box to
    // pulsing.
    m_sweep = sweep;
    update();
}

qreal PulseLight::sweepPhase() const
{
    if (!m_sweep)
        return 0;
    const qint64 period = m_sweep->period.count();
    // A remainder takes the sign of the elapsed time, so the period is added: with the clock 300
    // ms behind the start, a 2000 ms sweep reads 1700, a phase of 0.85.
    return qreal(((elapsedMs() % period) + period) % period) / qreal(period);
}

QColor PulseLight::fill() const
{
    return m_theme.dark() ? m_theme(colours::kBorderStrong) : QColor::fromRgba(colours::kBorder);
}

void PulseLight::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (m_sweep) {
        // In the box's own terms, -1 at its left edge and +1 at its right, the gradient runs
        // from 3t - 2 to 3t: the band enters at the left and leaves at the right.
        const qreal t = sweepPhase();
        const auto xAt = [this](qreal unit) { return (unit + 1) / 2 * width(); };
        QLinearGradient sweep(QPointF(xAt(3 * t - 2), 0), QPointF(xAt(3 * t), 0));
        // The band's middle lies at 3t - 1: in a box 100 wide it is at x = 0 when t is 0 and at x
        // = 100 when t is 2/3. Once the band has left, the end colour pads the whole box with
        // plain fill until the next sweep.
        sweep.setColorAt(0.35, m_sweep->fill());
        sweep.setColorAt(0.5, m_sweep->band());
        sweep.setColorAt(0.65, m_sweep->fill());
        painter.setBrush(sweep);
    } else {
        painter.setOpacity(opacity());
        painter.setBrush(fill());
    }
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

} // namespace oz
