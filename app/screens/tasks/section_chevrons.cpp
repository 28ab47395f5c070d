/*
 * Keeps the angle of a stage's chevron while it turns, and paints a chevron at a given angle.
 * `turn` starts an animation that writes its angle into `m_angles` and calls `m_repaint` at every
 * step; `angle` reads that entry, and falls back to the resting angle once the finished turn has
 * erased it.
 */
#include "screens/tasks/section_chevrons.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <utility>

namespace oz {

SectionChevrons::SectionChevrons(int turnMs, std::function<void(TaskStatus)> repaint, QObject *parent)
    : QObject(parent), m_turnMs(turnMs), m_repaint(std::move(repaint))
{
}

qreal SectionChevrons::angle(TaskStatus stage, bool expanded) const
{
    const auto turning = m_angles.find(stage);
    return turning != m_angles.end() ? turning->second : expanded ? 0 : -90;
}

void SectionChevrons::turn(TaskStatus stage, bool expanded)
{
    // The section has already changed state, so a chevron at rest starts from the opposite angle:
    // folding goes from 0 to -90. Reopened at -30, it goes from -30 to 0.
    const qreal target = expanded ? 0 : -90;
    // A turn under way goes on from where it is.
    const qreal from = angle(stage, !expanded);
    auto *turn = new QVariantAnimation(this);
    turn->setDuration(m_turnMs);
    turn->setEasingCurve(QEasingCurve::InOutCubic);
    turn->setStartValue(from);
    turn->setEndValue(target);
    connect(turn, &QVariantAnimation::valueChanged, this, [this, stage](const QVariant &value) {
        m_angles[stage] = value.toReal();
        m_repaint(stage);
    });
    connect(turn, &QVariantAnimation::finished, this, [this, stage, turn] {
        // Only the turn still recorded may clear the entries, or a replaced one would wipe the
        // angle of its successor.
        if (m_turns[stage] == turn) {
            m_turns.erase(stage);
            m_angles.erase(stage);
            m_repaint(stage);
        }
    });
    if (QVariantAnimation *previous = std::exchange(m_turns[stage], turn))
        previous->stop();
    m_angles[stage] = from;
    turn->start(QAbstractAnimation::DeleteWhenStopped);
}

void SectionChevrons::paint(QPainter &painter, QPointF centre, qreal size, qreal angle, const QColor &colour)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    QPainterPath chevron;
    chevron.moveTo(-size / 4, -size / 8);
    chevron.lineTo(0, size / 8);
    chevron.lineTo(size / 4, -size / 8);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);
    painter.restore();
}

} // namespace oz
