#pragma once
// The time limit of one request on tk::Clock::current(), which the caller may set afresh as
// the request moves on (answerWithin gives up once it passes). Shared by the caller, which
// restarts it, and answerWithin, which waits for it. Each limit runs on the clock current when
// it is set: a request may wait in a queue, with no limit yet, past the end of a test's clock.
#include <toolkit/async/clock.h>
#include <toolkit/async/scheduled_call.h>

#include <chrono>
#include <functional>
#include <utility>

namespace oz {

class AnswerDeadline final
{
public:
    AnswerDeadline() = default;
    AnswerDeadline(const AnswerDeadline &) = delete;
    AnswerDeadline &operator=(const AnswerDeadline &) = delete;

    // From now on the request may take `limit`; an earlier limit no longer counts. Nothing
    // once the deadline passed or was cancelled, nor once its clock (a test's) is gone.
    void restart(std::chrono::milliseconds limit)
    {
        if (m_ended || m_call.isClockGone())
            return;
        // The call belongs to this deadline and is cancelled with it, so it may hold `this`.
        m_call = tk::ScheduledCall(tk::Clock::current(), limit, [this] {
            m_ended = true;
            if (m_onPassed)
                m_onPassed();
        });
    }
    // `onPassed` runs once, when the current limit passes.
    void whenPassed(std::function<void()> onPassed) { m_onPassed = std::move(onPassed); }
    void cancel()
    {
        m_ended = true;
        m_call.cancel();
    }

private:
    tk::ScheduledCall m_call;
    std::function<void()> m_onPassed;
    bool m_ended = false;
};

} // namespace oz
