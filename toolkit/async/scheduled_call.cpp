#include "toolkit/async/scheduled_call.h"

#include <utility>

namespace tk {

namespace detail {

struct ScheduledCallState {
    bool settled = false; // ran or was cancelled
    bool clockGone = false;
};

} // namespace detail

namespace {

// Left on the clock with the callback: a clock destroys the calls it still holds, so a mark
// that dies unsettled tells that its clock is gone.
struct ClockMark {
    explicit ClockMark(std::shared_ptr<detail::ScheduledCallState> marked) : state(std::move(marked)) {}
    ClockMark(const ClockMark &) = delete;
    ClockMark &operator=(const ClockMark &) = delete;
    ~ClockMark()
    {
        if (!state->settled)
            state->clockGone = true;
    }
    std::shared_ptr<detail::ScheduledCallState> state;
};

} // namespace

ScheduledCall::ScheduledCall(Clock &clock, std::chrono::milliseconds delay, std::function<void()> callback)
    : m_clock(&clock), m_state(std::make_shared<detail::ScheduledCallState>())
{
    m_id = clock.schedule(delay, [mark = std::make_shared<ClockMark>(m_state), callback = std::move(callback)] {
        mark->state->settled = true;
        callback();
    });
}

ScheduledCall &ScheduledCall::operator=(ScheduledCall &&other) noexcept
{
    if (this != &other) {
        cancel();
        m_clock = std::exchange(other.m_clock, nullptr);
        m_id = other.m_id;
        m_state = std::move(other.m_state);
    }
    return *this;
}

void ScheduledCall::cancel()
{
    if (!m_state || m_state->settled || m_state->clockGone)
        return;
    m_state->settled = true;
    m_clock->cancel(m_id);
}

bool ScheduledCall::isClockGone() const
{
    return m_state && m_state->clockGone;
}

} // namespace tk
