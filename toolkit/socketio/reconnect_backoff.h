#pragma once
// The delays between reconnection attempts: doubling from the initial delay up to the maximum,
// each spread at random by the randomisation factor. Owned by the client that reconnects.
#include <chrono>
#include <functional>

namespace tk {

class ReconnectBackoff final
{
public:
    // `random` yields values in [0, 1); tests pass a fixed one.
    ReconnectBackoff(std::chrono::milliseconds initial, std::chrono::milliseconds maximum, double randomization,
                     std::function<double()> random = {});

    // The delay before the next attempt; counts that attempt.
    [[nodiscard]] std::chrono::milliseconds nextDelay();
    // Attempts counted since the last reset.
    [[nodiscard]] int attempts() const { return m_attempts; }
    void reset() { m_attempts = 0; }

private:
    std::chrono::milliseconds m_initial;
    std::chrono::milliseconds m_maximum;
    double m_randomization;
    std::function<double()> m_random;
    int m_attempts = 0;
};

} // namespace tk
