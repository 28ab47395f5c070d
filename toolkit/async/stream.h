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
class StreamController;
template<typename T>
class Stream;

namespace detail {
// The untyped state behind a stream, for the toolkit's adapters that handle its events without
// their type (each event is a value of T).
template<typename T>
[[nodiscard]] std::shared_ptr<StreamState> stateOf(const Stream<T> &stream);
} // namespace detail

template<typename T>
class Stream final
{
public:
    [[nodiscard]] bool isBroadcast() const { return m_state->broadcast; }

    // The listener lives until cancelled, until context is destroyed or until the end has been
    // delivered. An error with no onError goes to tk::reportUnhandled. Listening twice to a
    // single-subscription stream throws std::logic_error.
    StreamSubscription listen(QObject *context, std::function<void(const T &)> onData,
                              std::function<void(std::exception_ptr)> onError = {}, std::function<void()> onDone = {}) const
    {
        // The stream's events are values of T: its controller made them.
        auto typed = [onData = std::move(onData)](const void *event) { onData(*static_cast<const T *>(event)); };
        return StreamSubscription(m_state->listen(context, std::move(typed), std::move(onError), std::move(onDone)));
    }

private:
    friend class StreamController<T>;
    friend std::shared_ptr<detail::StreamState> detail::stateOf<T>(const Stream<T> &stream);

    explicit Stream(std::shared_ptr<detail::StreamState> state) : m_state(std::move(state)) {}

    std::shared_ptr<detail::StreamState> m_state;
};

template<typename T>
std::shared_ptr<detail::StreamState> detail::stateOf(const Stream<T> &stream)
{
    return stream.m_state;
}

} // namespace tk
