/*
 * Computes each value afresh from the time since the first showing and keeps no running state, so
 * skipped or uneven frames cannot make the motion drift.
 */
#include "screens/projects/empty_board_motion.h"

#include <QEasingCurve>

#include <algorithm>

namespace oz {
namespace {

// Where `elapsed` is in [begin, end] of the entrance, from 0 to 1.
qreal within(qint64 elapsed, qreal begin, qreal end)
{
    const qreal share = qreal(elapsed) / qreal(EmptyBoardMotion::kEntrance.count());
    // At 300 ms the share is 0.5, so for the stretch 0.2 to 0.8 this gives 0.5; outside the
    // stretch it stays at 0 or 1.
    return std::clamp((share - begin) / (end - begin), 0.0, 1.0);
}

// Forward over `period`, back over the next, eased in and out: 0 to 1 and back.
qreal backAndForth(qint64 elapsed, qint64 period)
{
    // With a period of 3000, 4500 ms is halfway back: (6000 - 4500) / 3000 = 0.5.
    const qint64 phase = elapsed % (2 * period);
    const qreal way = qreal(phase < period ? phase : 2 * period - phase) / qreal(period);
    return QEasingCurve(QEasingCurve::InOutSine).valueForProgress(way);
}

} // namespace

qreal EmptyBoardMotion::opacity(const QDateTime &now) const
{
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(within(since(now), 0, 0.6));
}

qreal EmptyBoardMotion::slide(const QDateTime &now) const
{
    // Same curve and stretch as opacity(), so both settle together at 360 ms.
    return 0.1 * (1 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(within(since(now), 0, 0.6)));
}

qreal EmptyBoardMotion::scale(const QDateTime &now) const
{
    QEasingCurve overshoot(QEasingCurve::OutBack);
    overshoot.setOvershoot(1.2);
    return 0.92 + 0.08 * overshoot.valueForProgress(within(since(now), 0.2, 0.8));
}

qreal EmptyBoardMotion::floatLift(const QDateTime &now) const
{
    return kFloatHeight * backAndForth(since(now), kFloat.count());
}

qreal EmptyBoardMotion::particleOpacity(const QDateTime &now, std::chrono::milliseconds delay) const
{
    const qint64 elapsed = since(now) - delay.count();
    if (elapsed <= 0)
        return 0.3;
    return 0.3 + 0.5 * backAndForth(elapsed, kPulse.count());
}

} // namespace oz
