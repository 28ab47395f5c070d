/*
 * Keeps the listeners of a stream and passes them its events, errors and end through the event
 * loop. listen() returns a core whose cancel function leads to removeListener(), and the
 * destruction of the context takes the same path. add(), addError() and close() hand post() a copy
 * of the listener list, and each listener is checked again at delivery. The state must be owned by
 * a shared_ptr, since listen() and close() call shared_from_this().
 */
#include "toolkit/async/detail/stream_state.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace tk::detail {

// Both parameters are taken by value so that they live in the coroutine until the step ends. An
// exception from the step fails the future instead of getting lost.
QCoro::Task<> runCancelStep(std::function<QCoro::Task<>()> step, Completer<void> done)
{
    try {
        co_await step();
        done.complete();
    } catch (...) {
        done.completeError(std::current_exception());
    }
}

std::shared_ptr<ListenerCore> StreamState::listen(QObject *context, std::function<void(const void *)> onData,
                                                  std::function<void(std::exception_ptr)> onError,
                                                  std::function<void()> onDone)
{
    if (!broadcast && listened)
        throw std::logic_error("a single-subscription stream can be listened to only once");
    listened = true;
    auto listener = std::make_shared<Listener>();
    listener->context = context;
    listener->onData = std::move(onData);
    listener->onError = onError ? std::move(onError) : [](std::exception_ptr error) {
        reportUnhandled(error, QStringLiteral("stream without an error handler"));
    };
    listener->onDone = onDone ? std::move(onDone) : [] {};
    listener->core = std::make_shared<ListenerCore>();
    // The state owns the listener, which owns the core, so strong pointers in the cancel function
    // would form a cycle. Once either is gone, cancelling returns a completed future.
    std::weak_ptr<StreamState> weakState = shared_from_this();
    std::weak_ptr<Listener> weakListener = listener;
    listener->core->cancel = [weakState, weakListener] {
        const auto state = weakState.lock();
        const auto live = weakListener.lock();
        return state && live ? state->removeListener(live) : readyFuture();
    };
    std::weak_ptr<ListenerCore> weakCore = listener->core;
    listener->contextConnection = QObject::connect(listener->context.data(), &QObject::destroyed, [weakCore] {
        if (const auto core = weakCore.lock(); core && core->active) {
            // cancel() does not clear this flag itself. Clearing it first makes deliveries that
            // are already queued skip the listener.
            core->active = false;
            core->cancel();
        }
    });
    listeners.push_back(listener);
    // A listener that comes after the end is told only of the end, still queued, and onListen does
    // not run for it.
    if (closed) {
        post({listener}, [](Listener &each) { each.onDone(); });
        return listener->core;
    }
    // For a broadcast stream the hook runs when the count goes from 0 to 1, not from 1 to 2, and
    // again if all listeners leave and a new one comes.
    if (onListen && (!broadcast || listeners.size() == 1))
        onListen();
    return listener->core;
}

Future<void> StreamState::removeListener(const std::shared_ptr<Listener> &listener)
{
    QObject::disconnect(listener->contextConnection);
    std::erase(listeners, listener);
    // The listener is already out of the list here. Of two broadcast listeners, the first to leave
    // gets a completed future and the second runs onCancel.
    if (!onCancel || (broadcast && !listeners.empty()))
        return readyFuture();
    Completer<void> done;
    // Taken before done is moved into the coroutine, since a moved-from Completer no longer has a
    // state.
    Future<void> future = done.future();
    runCancelStep(onCancel, std::move(done));
    return future;
}

void StreamState::add(std::shared_ptr<const void> event)
{
    ensureOpen();
    post(listeners, [event = std::move(event)](Listener &listener) { listener.onData(event.get()); });
}

void StreamState::addError(std::exception_ptr error)
{
    ensureOpen();
    post(listeners, [error](Listener &listener) { listener.onError(error); });
}

Future<void> StreamState::close()
{
    if (!closed) {
        closed = true;
        post(
            listeners,
            [](Listener &listener) {
                // Cleared at delivery and not in close(), so events added before the close, which
                // are queued ahead of this, still arrive.
                listener.core->active = false;
                listener.onDone();
            },
            [state = shared_from_this()] {
                std::erase_if(state->listeners, [](const auto &listener) { return !listener->core->active; });
                state->closeDone.complete();
            });
    }
    return closeDone.future();
}

void StreamState::post(Snapshot targets, std::function<void(Listener &)> deliver, std::function<void()> after)
{
    std::erase_if(targets, [](const auto &listener) { return !listener->core->active || !listener->context; });
    // With a final step the call is posted even without targets, so close() on a stream without
    // listeners still completes its future.
    if (targets.empty() && !after)
        return; // no listener: the event is lost
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [targets = std::move(targets), deliver = std::move(deliver), after = std::move(after)] {
            for (const auto &listener : targets) {
                // Checked again for each listener, since one called earlier in this loop may have
                // cancelled this one or destroyed its context.
                if (!listener->core->active || !listener->context)
                    continue;
                try {
                    deliver(*listener);
                } catch (...) {
                    // One listener's exception is reported and the remaining listeners still get
                    // the event.
                    reportUnhandled(std::current_exception(), QStringLiteral("stream listener"));
                }
            }
            if (after)
                after();
        },
        Qt::QueuedConnection);
}

void StreamState::ensureOpen() const
{
    if (closed)
        throw std::logic_error("cannot add to a closed stream");
}

} // namespace tk::detail
