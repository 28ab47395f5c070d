/*
 * Runs one animation for each record whose value is changing. setOn() compares the new set with
 * the last one and calls ease() only for records that differ, so naming the same records again
 * neither restarts a fade nor sends `changed`.
 */
#include "screens/people/keyed_fades.h"

#include <QVariantAnimation>

#include <cmath>

namespace oz::people {

KeyedFades::KeyedFades(std::chrono::milliseconds duration, QObject *parent) : QObject(parent), m_duration(duration) {}

void KeyedFades::setOn(const QSet<QString> &ids)
{
    if (ids == m_on)
        return;
    const QSet<QString> was = std::exchange(m_on, ids);
    for (const QString &id : was) {
        if (!m_on.contains(id))
            ease(id, 0);
    }
    for (const QString &id : m_on) {
        if (!was.contains(id))
            ease(id, 1);
    }
}

qreal KeyedFades::value(const QString &id) const
{
    return m_values.value(id, 0);
}

void KeyedFades::ease(const QString &id, qreal target)
{
    const qreal from = value(id);
    // Deleting the old animation first keeps it from writing to the same id alongside the new one.
    // The value it had reached is already in `from`.
    delete m_animations.take(id);
    // A fade turned back half way takes half the time to return.
    const auto time = std::chrono::milliseconds(std::lround(double(m_duration.count()) * std::abs(target - from)));
    if (time.count() == 0) {
        if (target > 0)
            m_values.insert(id, target);
        else
            m_values.remove(id);
        emit changed();
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(from);
    animation->setEndValue(target);
    animation->setDuration(int(time.count()));
    connect(animation, &QVariantAnimation::valueChanged, this, [this, id](const QVariant &value) {
        m_values.insert(id, value.toReal());
        emit changed();
    });
    // The entry leaves the hash before deleteLater(), so a later ease() cannot delete a finished
    // animation a second time.
    connect(animation, &QVariantAnimation::finished, this, [this, id, target, animation] {
        m_animations.remove(id);
        animation->deleteLater();
        if (target > 0)
            m_values.insert(id, target);
        else
            m_values.remove(id);
        emit changed();
    });
    m_animations.insert(id, animation);
    animation->start();
}

} // namespace oz::people
