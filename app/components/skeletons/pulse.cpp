#include "components/skeletons/pulse.h"

#include "components/motion_curves.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/timer.h>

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

qreal PulseBox::progress() const
{
    const qint64 period = 2 * m_halfPeriod.count();
    const qint64 at = m_started.msecsTo(tk::Clock::current().now()) % period;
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

QColor PulseLight::fill() const
{
    return m_theme.dark() ? m_theme(colours::kBorderStrong) : QColor::fromRgba(colours::kBorder);
}

void PulseLight::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

} // namespace oz
