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
    explicit StreamController(StreamKind kind) : m_state(std::make_shared<detail::StreamState<T>>())
    {
        m_state->broadcast = kind == StreamKind::Broadcast;
    }
    StreamController(const StreamController &) = delete;
    StreamController &operator=(const StreamController &) = delete;

    [[nodiscard]] Stream<T> stream() const { return Stream<T>(m_state); }
    [[nodiscard]] bool isClosed() const { return m_state->closed; }
    [[nodiscard]] bool hasListener() const { return !m_state->listeners.empty(); }

    void setOnListen(std::function<void()> onListen) { m_state->onListen = std::move(onListen); }
    void setOnCancel(std::function<QCoro::Task<>()> onCancel) { m_state->onCancel = std::move(onCancel); }

    // Adding after close() throws std::logic_error.
    void add(T event)
    {
        ensureOpen();
        m_state->post(m_state->listeners, [event = std::move(event)](auto &listener) { listener.onData(event); });
    }

    void addError(std::exception_ptr error)
    {
        ensureOpen();
        m_state->post(m_state->listeners, [error](auto &listener) { listener.onError(error); });
    }

    // Delivers the end to the present listeners, after every event added before it. Calling it
    // again returns the same future.
    Future<void> close()
    {
        if (!m_state->closed) {
            m_state->closed = true;
            m_state->post(
                m_state->listeners,
                [](auto &listener) {
                    listener.core->active = false;
                    listener.onDone();
                },
                [state = m_state] {
                    std::erase_if(state->listeners, [](const auto &listener) { return !listener->core->active; });
                    state->closeDone.complete();
                });
        }
        return m_state->closeDone.future();
    }

private:
    void ensureOpen() const
    {
        if (m_state->closed)
            throw std::logic_error("cannot add to a closed stream");
    }

    std::shared_ptr<detail::StreamState<T>> m_state;
};

} // namespace tk
