#pragma once
// One listener of a tk::Stream. It ends when cancelled, when its context QObject is destroyed,
// or after the stream's end was delivered to it. Dropping the handle does not cancel.
#include "toolkit/async/future.h"

#include <memory>

namespace tk {

namespace detail {
struct ListenerCore;
}

class StreamSubscription final
{
public:
    StreamSubscription() = default;
    explicit StreamSubscription(std::shared_ptr<detail::ListenerCore> core) : m_core(std::move(core)) {}

    // No event is delivered after this call. The future completes when the stream's cancel
    // step (its controller's onCancel) has finished; at once when there is none.
    Future<void> cancel();

private:
    std::shared_ptr<detail::ListenerCore> m_core;
};

} // namespace tk
