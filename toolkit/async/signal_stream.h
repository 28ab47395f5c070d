#pragma once
// The bridge from a Qt signal to a tk::Stream: every emission of `signal` by `sender` becomes an
// event of a broadcast stream, which ends when `sender` is destroyed. State holders listen to
// it like any other stream (queued, in order, nothing replayed), so an object that publishes
// signals needs no second set of streams of its own.
//
//   tk::Stream<TaskChangeEvent> changes = tk::streamOf<TaskChangeEvent>(client, &TaskWebSocketClient::taskChanges);
//   changes.listen(this, [this](const TaskChangeEvent &event) { apply(event); });
#include "toolkit/async/stream_controller.h"

#include <QObject>

namespace tk {

namespace detail {

// Owned by the sender, so the stream ends with it.
template<typename T>
class SignalBridge final : public QObject
{
public:
    explicit SignalBridge(QObject *sender) : QObject(sender) {}
    ~SignalBridge() override { (void)m_controller.close(); }

    void add(const T &event) { m_controller.add(event); }
    [[nodiscard]] Stream<T> stream() const { return m_controller.stream(); }

private:
    StreamController<T> m_controller{StreamKind::Broadcast};
};

} // namespace detail

template<typename T, typename Sender, typename Signal>
[[nodiscard]] Stream<T> streamOf(Sender *sender, Signal signal)
{
    auto *bridge = new detail::SignalBridge<T>(sender);
    QObject::connect(sender, signal, bridge, [bridge](const T &event) { bridge->add(event); });
    return bridge->stream();
}

} // namespace tk
