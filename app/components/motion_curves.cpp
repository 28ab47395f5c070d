/*
 * Computes easing from Qt's spline curves. Each function builds its curve on the first call and
 * keeps it, and clamps progress before looking it up.
 */
#include "components/motion_curves.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>

namespace oz::motion {

namespace {

QEasingCurve bezier(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0), the spline's implied origin, and ends at (1, 1).
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

double clamp01(double t)
{
    return std::clamp(t, 0.0, 1.0);
}

} // namespace

double easeOut(double t)
{
    static const QEasingCurve curve = bezier(0, 0, 0.58, 1);
    return curve.valueForProgress(clamp01(t));
}

double easeOutCubic(double t)
{
    static const QEasingCurve curve = bezier(0.215, 0.61, 0.355, 1);
    return curve.valueForProgress(clamp01(t));
}

double easeInOut(double t)
{
    static const QEasingCurve curve = bezier(0.42, 0, 0.58, 1);
    return curve.valueForProgress(clamp01(t));
}

double easeInOutCubic(double t)
{
    static const QEasingCurve curve = bezier(0.645, 0.045, 0.355, 1);
    return curve.valueForProgress(clamp01(t));
}

double interval(double t, double begin, double end)
{
    // For an interval from 0.25 to 0.75, t = 0.5 gives 0.5 and t = 0.1 gives 0. The two bounds
    // must differ, as their difference is the divisor.
    return clamp01((t - begin) / (end - begin));
}

} // namespace oz::motion
