#pragma once
// One delayed call on a tk::Clock that may be a test's FakeClock, destroyed while the call is
// still pending: the call then never runs, and cancel() leaves the gone clock alone instead of
// reaching into freed memory. Destroying the handle cancels the call.
#include "toolkit/async/clock.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tk {

namespace detail {
struct ScheduledCallState;
}

class ScheduledCall final
{
public:
    ScheduledCall() = default;
    ScheduledCall(Clock &clock, std::chrono::milliseconds delay, std::function<void()> callback);
    ~ScheduledCall() { cancel(); }
    // A holder re-arms its call by assigning a new one over it.
    ScheduledCall &operator=(ScheduledCall &&other) noexcept;
    ScheduledCall(ScheduledCall &&) = delete;
    ScheduledCall(const ScheduledCall &) = delete;
    ScheduledCall &operator=(const ScheduledCall &) = delete;

    // Nothing once the call ran, was cancelled or its clock is gone.
    void cancel();
    // True when the clock was destroyed before the call ran.
    [[nodiscard]] bool isClockGone() const;

private:
    Clock *m_clock = nullptr;
    Clock::TimerId m_id = 0;
    std::shared_ptr<detail::ScheduledCallState> m_state;
};

} // namespace tk
