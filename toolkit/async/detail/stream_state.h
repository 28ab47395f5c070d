#pragma once
// The shared state of one stream, whatever the type of its events: its listeners and hooks.
// Every event is posted once to the event loop with the listeners present when it was added,
// so that delivery keeps the order of adding and a listener that arrives later never sees
// earlier events. An event is one shared immutable value, made by the typed StreamController
// and handed to each listener by address; the typed Stream casts it back. Compiled once here,
// so that a stream of a new type costs its typed shells alone.
#include "toolkit/async/completer.h"
#include "toolkit/async/detail/listener_core.h"
#include "toolkit/async/unhandled_error.h"

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tk::detail {

// Runs a controller's cancel step and reports its end to the cancelling listener.
QCoro::Task<> runCancelStep(std::function<QCoro::Task<>()> step, Completer<void> done);

struct StreamState : std::enable_shared_from_this<StreamState> {
    struct Listener {
        std::shared_ptr<ListenerCore> core;
        QPointer<QObject> context;
        // Handed the event, a value of the stream's type.
        std::function<void(const void *)> onData;
        std::function<void(std::exception_ptr)> onError;
        std::function<void()> onDone;
        QMetaObject::Connection contextConnection;
    };
    using Snapshot = std::vector<std::shared_ptr<Listener>>;

    explicit StreamState(bool isBroadcast) : broadcast(isBroadcast) {}

    bool broadcast = true;
    bool listened = false;
    bool closed = false;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::function<void()> onListen;
    std::function<QCoro::Task<>()> onCancel;
    Completer<void> closeDone;

    // A listener without onError sends errors to tk::reportUnhandled; without onDone it ignores
    // the end. Throws std::logic_error for a second listener of a single-subscription stream.
    std::shared_ptr<ListenerCore> listen(QObject *context, std::function<void(const void *)> onData,
                                         std::function<void(std::exception_ptr)> onError, std::function<void()> onDone);
    Future<void> removeListener(const std::shared_ptr<Listener> &listener);

    // What the controller does; adding after close() throws std::logic_error.
    void add(std::shared_ptr<const void> event);
    void addError(std::exception_ptr error);
    Future<void> close();

    // Posts one delivery to the listeners active now; `deliver` runs for each that is still
    // active (and whose context lives) when the event loop gets to it.
    void post(Snapshot targets, std::function<void(Listener &)> deliver, std::function<void()> after = {});

private:
    void ensureOpen() const;
};

} // namespace tk::detail
