#pragma once
// A one-shot event that coroutines wait for: set() wakes every waiter once, and waiting after
// set() returns at once. It lets a coroutine wait for whichever of several things comes first
// (a reply or a time limit) without cancelling the other. Keep it alive while anyone waits,
// for example in a std::shared_ptr that the waking callbacks share.
#include <coroutine>
#include <vector>

namespace oz {

class Latch final
{
public:
    class Awaiter
    {
    public:
        explicit Awaiter(Latch &latch) : m_latch(latch) {}
        [[nodiscard]] bool await_ready() const noexcept { return m_latch.m_set; }
        void await_suspend(std::coroutine_handle<> waiter) { m_latch.m_waiters.push_back(waiter); }
        void await_resume() const noexcept {}

    private:
        Latch &m_latch;
    };

    // Later calls do nothing. A waiter may destroy the latch while it is woken.
    void set();
    [[nodiscard]] bool isSet() const { return m_set; }
    [[nodiscard]] Awaiter wait() { return Awaiter(*this); }

private:
    bool m_set = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};

} // namespace oz
