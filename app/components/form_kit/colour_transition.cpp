/*
 * Blends a painted colour towards its target on a clock that runs from 0 to 1. follow() is called
 * while painting and mixes two stored colours by the clock's value; each tick repaints the owner,
 * which calls follow() again until the clock stops.
 */
#include "components/form_kit/colour_transition.h"

#include <QVariantAnimation>
#include <QWidget>

namespace oz {

ColourTransition::ColourTransition(QWidget *owner, std::chrono::milliseconds duration, QEasingCurve curve)
    : QObject(owner)
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(int(duration.count()));
    m_animation->setEasingCurve(curve);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, owner, qOverload<>(&QWidget::update));
}

void ColourTransition::setDuration(std::chrono::milliseconds duration)
{
    m_animation->setDuration(int(duration.count()));
}

QColor ColourTransition::follow(const QColor &target)
{
    if (!m_started) {
        m_started = true;
        m_target = m_current = target;
        return target;
    }
    // A target that changes midway starts from the colour on show: halfway from black to white,
    // the next blend begins at mid grey. m_target is replaced only after the mix that reads it.
    if (target != m_target) {
        m_current = mixedColour(m_current, m_target, m_animation->currentValue().toReal());
        m_target = target;
        m_animation->stop();
        m_animation->start();
    }
    if (!running())
        m_current = m_target;
    return running() ? mixedColour(m_current, m_target, m_animation->currentValue().toReal()) : m_target;
}

bool ColourTransition::running() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

QColor mixedColour(const QColor &from, const QColor &to, qreal amount)
{
    // From 0.2 to 0.6, an amount of 0.25 gives 0.3.
    const auto mix = [amount](float a, float b) { return a + (b - a) * float(amount); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

} // namespace oz
