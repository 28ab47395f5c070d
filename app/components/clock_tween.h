#pragma once
// A value moving from where it stands to a target over a duration on the toolkit clock, eased
// in and out unless told another curve, so that tests step it with a FakeClock: a panel's width,
// a chip's look, a bar's fill. Each frame, the last one at the end itself, calls `changed`; a
// new target starts from the value of the moment.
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

    using Easing = double (*)(double progress);

    ClockTween(double value, std::chrono::milliseconds duration, std::function<void(double value)> changed, QObject *parent,
               Easing easing = nullptr); // none: eased in and out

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
    Easing m_easing;
    double m_value;
    double m_from;
    double m_to;
    QDateTime m_startedAt;
    tk::Timer m_ticker;
};

} // namespace oz
