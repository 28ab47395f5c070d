#pragma once
// A value moving from where it stands to a target over a duration on the toolkit clock, eased
// in and out, so that tests step it with a FakeClock: the design dashboard's detail area and
// filter chips, the attendance desk's busy mark and band chevrons. Each frame, the last one at
// the end itself, calls `changed`; a new target starts from the value of the moment.
#include <toolkit/async/timer.h>

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

namespace oz {

class ClockTween final : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFrame{16};

    ClockTween(double value, std::chrono::milliseconds duration, std::function<void(double value)> changed, QObject *parent);

    void moveTo(double target);
    // Goes to `value` at once.
    void jumpTo(double value);
    [[nodiscard]] double value() const { return m_value; }
    [[nodiscard]] double target() const { return m_to; }
    [[nodiscard]] bool isRunning() const { return m_ticker.isActive(); }

private:
    void onFrame();

    std::chrono::milliseconds m_duration;
    std::function<void(double)> m_changed;
    double m_value;
    double m_from;
    double m_to;
    QDateTime m_startedAt;
    tk::Timer m_ticker;
};

} // namespace oz
