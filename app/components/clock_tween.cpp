/*
 * Eases a number towards a target by the time elapsed on the toolkit clock, not by counting
 * frames, so a late frame still lands on the right value. moveTo() notes the start and arms a
 * single-shot timer, and onFrame() re-arms it until the duration is over.
 */
#include "components/clock_tween.h"

#include "components/motion_curves.h"

#include <toolkit/async/clock.h>

#include <algorithm>

namespace oz {

ClockTween::ClockTween(double value, std::chrono::milliseconds duration, std::function<void(double value)> changed, QObject *parent)
    : QObject(parent)
    , m_duration(duration)
    , m_changed(std::move(changed))
    , m_value(value)
    , m_from(value)
    , m_to(value)
{
    m_ticker.setSingleShot(true);
    connect(&m_ticker, &tk::Timer::timeout, this, &ClockTween::onFrame);
}

void ClockTween::moveTo(double target)
{
    // Compared with the target, not the current value: repeating a target midway does not restart
    // the easing.
    if (target == m_to)
        return;
    m_from = m_value;
    m_to = target;
    m_startedAt = tk::Clock::current().now();
    m_ticker.start(std::min(kFrame, m_duration));
}

void ClockTween::jumpTo(double value)
{
    m_ticker.stop();
    m_from = m_to = m_value = value;
    m_changed(m_value);
}

void ClockTween::onFrame()
{
    const double elapsed = double(m_startedAt.msecsTo(tk::Clock::current().now()));
    // A zero duration counts as finished, which also avoids dividing by zero.
    const double progress = m_duration.count() > 0 ? elapsed / double(m_duration.count()) : 1.0;
    if (progress >= 1.0) {
        m_value = m_to;
    } else {
        // Near the end the wait shrinks: 190 ms into 200, the next frame comes after 10 ms, not
        // 16.
        m_value = m_from + (m_to - m_from) * motion::easeInOut(progress);
        // The last frame falls on the end itself.
        m_ticker.start(std::min(kFrame, m_duration - std::chrono::milliseconds(qint64(elapsed))));
    }
    m_changed(m_value);
}

} // namespace oz
