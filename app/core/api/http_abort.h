#pragma once
// Lets the caller of a request stop it while it is under way, as a time limit of its own
// passing does: the transport aborts the reply, which gives its connection back, and the send
// fails with NetworkError. Shared by the caller, which aborts, and the transport, which listens.
#include <functional>
#include <utility>

namespace oz {

class HttpAbort final
{
public:
    HttpAbort() = default;
    HttpAbort(const HttpAbort &) = delete;
    HttpAbort &operator=(const HttpAbort &) = delete;

    // Once; later calls do nothing.
    void abort()
    {
        if (std::exchange(m_aborted, true))
            return;
        if (m_onAbort)
            m_onAbort();
    }
    [[nodiscard]] bool isAborted() const { return m_aborted; }
    // `onAbort` runs when abort() is called, or at once when it was called already. One
    // listener at a time; an empty function removes it.
    void whenAborted(std::function<void()> onAbort)
    {
        m_onAbort = std::move(onAbort);
        if (m_aborted && m_onAbort)
            m_onAbort();
    }

private:
    std::function<void()> m_onAbort;
    bool m_aborted = false;
};

} // namespace oz
