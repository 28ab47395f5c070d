#pragma once
// The chevrons before the stage sections of the task table and the phone task list: pointing
// down while a section is open and a quarter turn anticlockwise while it is folded, turning
// between the two over a moment when the user folds or opens one. The list asks for the angle
// it paints and is told when a turning chevron wants painting again.
#include "enums/task_status.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <map>

class QColor;
class QPainter;
class QVariantAnimation;

namespace oz {

class SectionChevrons final : public QObject
{
public:
    SectionChevrons(int turnMs, std::function<void(TaskStatus stage)> repaint, QObject *parent);

    // 0 while open, -90 while folded, or where a turn has got to.
    [[nodiscard]] qreal angle(TaskStatus stage, bool expanded) const;
    [[nodiscard]] bool isTurning(TaskStatus stage) const { return m_angles.contains(stage); }
    // The stage's section has just been opened or folded: its chevron turns there, from where it is.
    void turn(TaskStatus stage, bool expanded);

    // A chevron `size` points across, centred on `centre`, turned by `angle` degrees.
    static void paint(QPainter &painter, QPointF centre, qreal size, qreal angle, const QColor &colour);

private:
    int m_turnMs;
    std::function<void(TaskStatus)> m_repaint;
    std::map<TaskStatus, qreal> m_angles;
    std::map<TaskStatus, QVariantAnimation *> m_turns;
};

} // namespace oz
