/*
 * Eases a widget's drop shadow from what is on screen to each new target. follow() starts a run of
 * one 0..1 animation whose steps mix the two shadows and hand the result to show(), which writes
 * it to the effect. show() also keeps it in m_shown, where the next run starts.
 */
#include "components/form_kit/shadow_transition.h"

#include "components/form_kit/colour_transition.h"

#include <QGraphicsDropShadowEffect>
#include <QVariantAnimation>
#include <QWidget>

namespace oz {
namespace {

QColor transparentOf(QColor colour)
{
    colour.setAlpha(0);
    return colour;
}

DropShadow mixedShadow(const DropShadow &from, const DropShadow &to, qreal amount)
{
    // Blur 4 to blur 12 at an amount of 0.25 gives 6.
    return {mixedColour(from.colour, to.colour, amount), from.blur + (to.blur - from.blur) * amount,
            from.offset + (to.offset - from.offset) * amount};
}

} // namespace

ShadowTransition::ShadowTransition(QWidget *owner, std::chrono::milliseconds duration)
    : QObject(owner)
    , m_owner(owner)
    , m_motion(new QVariantAnimation(this))
{
    m_motion->setDuration(int(duration.count()));
    m_motion->setStartValue(0.0);
    m_motion->setEndValue(1.0);
}

void ShadowTransition::setDuration(std::chrono::milliseconds duration)
{
    m_motion->setDuration(int(duration.count()));
}

void ShadowTransition::follow(const std::optional<DropShadow> &target)
{
    // A repeated target leaves a running fade alone instead of starting it again.
    if (target == m_target && (m_effect || !target))
        return;
    m_target = target;
    if (!m_effect) {
        if (!target)
            return;
        m_effect = new QGraphicsDropShadowEffect(m_owner);
        m_owner->setGraphicsEffect(m_effect);
        m_shown = {transparentOf(target->colour), target->blur, target->offset};
    }
    // What is shown may be halfway through an earlier run, so starting from it avoids a jump.
    const DropShadow from = m_shown;
    const DropShadow to = target.value_or(DropShadow{transparentOf(from.colour), from.blur, from.offset});
    m_motion->stop();
    // The old connection holds the old pair of shadows; left in place, it would write its own mix
    // on each step too.
    m_motion->disconnect(this);
    m_effect->setEnabled(true);
    if (!m_owner->isVisible()) {
        show(to);
        return;
    }
    connect(m_motion, &QVariantAnimation::valueChanged, this,
            [this, from, to](const QVariant &amount) { show(mixedShadow(from, to, amount.toReal())); });
    m_motion->start();
}

void ShadowTransition::show(const DropShadow &shadow)
{
    m_shown = shadow;
    m_effect->setColor(shadow.colour);
    m_effect->setBlurRadius(shadow.blur);
    m_effect->setOffset(shadow.offset);
    // A shadow faded out costs nothing to draw.
    m_effect->setEnabled(shadow.colour.alpha() > 0);
}

} // namespace oz
