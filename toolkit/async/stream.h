#pragma once
// The listening end of a tk::StreamController: events, errors and the end, delivered queued on
// the event loop, in the order they were added, to the listeners present when they were added.
// Nothing is replayed: a listener sees only what is added after it started.
//
//   StreamSubscription subscription = client.statusChanges().listen(this,
//       [this](const ConnectionStatus &status) { onStatus(status); },
//       [this](std::exception_ptr error) { onError(error); });
#include "toolkit/async/detail/stream_state.h"
#include "toolkit/async/stream_subscription.h"

namespace tk {

template<typename T>
class Stream final
{
public:
    explicit Stream(std::shared_ptr<detail::StreamState<T>> state) : m_state(std::move(state)) {}

    [[nodiscard]] bool isBroadcast() const { return m_state->broadcast; }

    // The listener lives until cancelled, until context is destroyed or until the end has been
    // delivered. An error with no onError goes to tk::reportUnhandled. Listening twice to a
    // single-subscription stream throws std::logic_error.
    StreamSubscription listen(QObject *context, std::function<void(const T &)> onData,
                              std::function<void(std::exception_ptr)> onError = {}, std::function<void()> onDone = {}) const
    {
        auto listener = std::make_shared<typename detail::StreamState<T>::Listener>();
        listener->context = context;
        listener->onData = std::move(onData);
        listener->onError = onError ? std::move(onError) : [](std::exception_ptr error) {
            reportUnhandled(error, QStringLiteral("stream without an error handler"));
        };
        listener->onDone = onDone ? std::move(onDone) : [] {};
        return StreamSubscription(m_state->addListener(std::move(listener)));
    }

private:
    std::shared_ptr<detail::StreamState<T>> m_state;
};

} // namespace tk
