#pragma once
// A DelayTimer whose clock moves only when the test says so: delays of minutes pass in no time,
// and the test can tell how much time the code under test waited.
#include "core/api/delay_timer.h"

#include <chrono>
#include <functional>
#include <vector>

namespace oz::test {

class ManualTimer final : public DelayTimer
{
public:
    void start(std::chrono::milliseconds delay, std::function<void()> fire) override;

    // Moves the clock on by `step`, firing every delay that falls due, in order of its time;
    // delays started by a fired callback fire too when they fall within the step.
    void advance(std::chrono::milliseconds step);

    [[nodiscard]] std::chrono::milliseconds now() const { return m_now; }
    [[nodiscard]] std::size_t pending() const { return m_pending.size(); }

private:
    struct Pending {
        std::chrono::milliseconds due;
        std::function<void()> fire;
    };

    std::chrono::milliseconds m_now{0};
    std::vector<Pending> m_pending;
};

} // namespace oz::test
