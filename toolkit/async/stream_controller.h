#pragma once
// The producing end of a tk::Stream. A broadcast stream takes any number of listeners; a
// single-subscription one exactly one, ever. Both lose what is added while nobody listens.
// onListen runs when the (first) listener arrives, onCancel when the (last) one cancels, and
// that listener's cancel() completes when onCancel's task has finished.
//
//   tk::StreamController<TaskChangeEvent> changes(tk::StreamKind::Broadcast);
//   tk::Stream<TaskChangeEvent> stream = changes.stream();
//   changes.add(event);
//   co_await changes.close();      // resumes after every listener got the end
#include "toolkit/async/stream.h"

#include <stdexcept>

namespace tk {

enum class StreamKind { Broadcast, SingleSubscription };

template<typename T>
class StreamController final
{
public:
    explicit StreamController(StreamKind kind)
        : m_state(std::make_shared<detail::StreamState>(kind == StreamKind::Broadcast))
    {
    }
    StreamController(const StreamController &) = delete;
    StreamController &operator=(const StreamController &) = delete;

    [[nodiscard]] Stream<T> stream() const { return Stream<T>(m_state); }
    [[nodiscard]] bool isClosed() const { return m_state->closed; }
    [[nodiscard]] bool hasListener() const { return !m_state->listeners.empty(); }

    void setOnListen(std::function<void()> onListen) { m_state->onListen = std::move(onListen); }
    void setOnCancel(std::function<QCoro::Task<>()> onCancel) { m_state->onCancel = std::move(onCancel); }

    // Adding after close() throws std::logic_error.
    void add(T event) { m_state->add(std::make_shared<const T>(std::move(event))); }

    void addError(std::exception_ptr error) { m_state->addError(error); }

    // Delivers the end to the present listeners, after every event added before it. Calling it
    // again returns the same future.
    Future<void> close() { return m_state->close(); }

private:
    std::shared_ptr<detail::StreamState> m_state;
};

} // namespace tk
