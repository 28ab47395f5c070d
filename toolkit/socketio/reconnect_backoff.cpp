#include "toolkit/socketio/reconnect_backoff.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace tk {

ReconnectBackoff::ReconnectBackoff(std::chrono::milliseconds initial, std::chrono::milliseconds maximum,
                                   double randomization, std::function<double()> random)
    : m_initial(initial)
    , m_maximum(maximum)
    , m_randomization(std::clamp(randomization, 0.0, 1.0))
    , m_random(random ? std::move(random) : [] { return QRandomGenerator::global()->generateDouble(); })
{
}

std::chrono::milliseconds ReconnectBackoff::nextDelay()
{
    // Computed in floating point, with the doubling stopped long before it could overflow to
    // infinity, where the spread would turn the delay into NaN; the maximum caps it anyway.
    constexpr int kLongestDoubling = 62;
    double delay = double(m_initial.count()) * std::pow(2.0, double(std::min(m_attempts, kLongestDoubling)));
    ++m_attempts;
    if (m_randomization > 0) {
        const double random = m_random();
        const double deviation = std::floor(random * m_randomization * delay);
        // The same draw picks the direction, so one number decides the whole spread.
        delay = (int(std::floor(random * 10)) & 1) == 0 ? delay - deviation : delay + deviation;
    }
    return std::chrono::milliseconds(qint64(std::min(delay, double(m_maximum.count()))));
}

} // namespace tk
