/*
 * Turns the time since opening, or since the spin began, into animation values by plain
 * arithmetic. Nothing ticks here: the caller passes the time, and equal times give equal values.
 * Times before a start count as zero.
 */
#include "screens/viewer/waiting_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oz {
namespace {

double easeInOutSine(double t)
{
    return -(std::cos(std::numbers::pi * t) - 1) / 2;
}

} // namespace

double WaitingMotion::entry(const QDateTime &now) const
{
    return std::min(1.0, double(sinceOpened(now)) / double(kEntry.count()));
}

double WaitingMotion::pulse(const QDateTime &now) const
{
    const qint64 period = 2 * kPulse.count();
    const qint64 at = sinceOpened(now) % period;
    // The second half runs backwards: 2100 ms in gives (2800 - 2100) / 1400 = 0.5.
    return at <= kPulse.count() ? double(at) / double(kPulse.count()) : double(period - at) / double(kPulse.count());
}

double WaitingMotion::spin(const QDateTime &now) const
{
    if (!m_spinStartedAt)
        return 0;
    return double(std::max<qint64>(0, m_spinStartedAt->msecsTo(now)) % kSpin.count()) / double(kSpin.count());
}

double WaitingMotion::placeholder(const QDateTime &now) const
{
    const qint64 out = kPlaceholderOut.count();
    const qint64 at = sinceOpened(now) % (out + kPlaceholderBack.count());
    // The way back mirrors the ease over its own length: at 975 ms, 225 of 450 ms are gone, giving
    // 1 - 0.5 = 0.5.
    return at <= out ? easeInOutSine(double(at) / double(out)) : 1 - easeInOutSine(double(at - out) / double(kPlaceholderBack.count()));
}

} // namespace oz
