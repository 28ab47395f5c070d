#include "accounting/src/ui/kit/charts/chart_growth.h"

#include <QEasingCurve>
#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

namespace oz::accounting {

ChartGrowth::ChartGrowth(QWidget *chart, std::chrono::milliseconds duration, std::function<void()> onFrame)
    : QObject(chart), m_animation(new QVariantAnimation(this)), m_onFrame(std::move(onFrame))
{
    m_animation->setDuration(int(duration.count()));
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        m_onFrame();
    });
    chart->installEventFilter(this);
}

bool ChartGrowth::isRunning() const { return m_animation->state() == QAbstractAnimation::Running; }

void ChartGrowth::follow(std::size_t signature)
{
    if (m_signature == signature)
        return;
    m_signature = signature;
    if (m_shown)
        restart();
}

void ChartGrowth::restart()
{
    m_animation->stop();
    m_progress = 0;
    m_animation->start();
    m_onFrame();
}

bool ChartGrowth::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        restart();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace oz::accounting
