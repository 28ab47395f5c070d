/*
 * Runs one 0 to 1 animation when the chart is first shown, by filtering the chart's events, and
 * calls back at each new value.
 */
#include "accounting/src/ui/kit/charts/chart_growth.h"

#include <QEasingCurve>
#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

namespace oz::accounting {

ChartGrowth::ChartGrowth(QWidget *chart, std::chrono::milliseconds duration, std::function<void()> onFrame)
    : QObject(chart), m_animation(new QVariantAnimation(this)), m_onFrame(std::move(onFrame))
{
    m_animation->setObjectName(QStringLiteral("chartGrowth"));
    m_animation->setDuration(int(duration.count()));
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Stored before the callback, so that a chart reading progress() there gets the new value.
        m_progress = value.toDouble();
        m_onFrame();
    });
    chart->installEventFilter(this);
}

bool ChartGrowth::eventFilter(QObject *watched, QEvent *event)
{
    // A chart that is hidden and shown again keeps its progress instead of growing anew.
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        m_animation->start();
        m_onFrame();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace oz::accounting
