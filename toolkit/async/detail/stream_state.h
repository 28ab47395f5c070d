#pragma once
// The shared state of one stream: its listeners and hooks. Every event is posted once to the
// event loop with the listeners present when it was added, so that delivery keeps the order of
// adding and a listener that arrives later never sees earlier events.
#include "toolkit/async/completer.h"
#include "toolkit/async/detail/listener_core.h"
#include "toolkit/async/unhandled_error.h"

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace tk::detail {

// Runs a controller's cancel step and reports its end to the cancelling listener.
QCoro::Task<> runCancelStep(std::function<QCoro::Task<>()> step, Completer<void> done);

template<typename T>
struct StreamState : std::enable_shared_from_this<StreamState<T>> {
    struct Listener {
        std::shared_ptr<ListenerCore> core;
        QPointer<QObject> context;
        std::function<void(const T &)> onData;
        std::function<void(std::exception_ptr)> onError;
        std::function<void()> onDone;
        QMetaObject::Connection contextConnection;
    };
    using Snapshot = std::vector<std::shared_ptr<Listener>>;

    bool broadcast = true;
    bool listened = false;
    bool closed = false;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::function<void()> onListen;
    std::function<QCoro::Task<>()> onCancel;
    Completer<void> closeDone;

    std::shared_ptr<ListenerCore> addListener(std::shared_ptr<Listener> listener)
    {
        if (!broadcast && listened)
            throw std::logic_error("a single-subscription stream can be listened to only once");
        listened = true;
        listener->core = std::make_shared<ListenerCore>();
        std::weak_ptr<StreamState> weakState = this->shared_from_this();
        std::weak_ptr<Listener> weakListener = listener;
        listener->core->cancel = [weakState, weakListener] {
            const auto state = weakState.lock();
            const auto live = weakListener.lock();
            return state && live ? state->removeListener(live) : readyFuture();
        };
        std::weak_ptr<ListenerCore> weakCore = listener->core;
        listener->contextConnection = QObject::connect(listener->context.data(), &QObject::destroyed, [weakCore] {
            if (const auto core = weakCore.lock(); core && core->active) {
                core->active = false;
                core->cancel();
            }
        });
        listeners.push_back(listener);
        if (closed) {
            post({listener}, [](Listener &each) { each.onDone(); });
            return listener->core;
        }
        if (onListen && (!broadcast || listeners.size() == 1))
            onListen();
        return listener->core;
    }

    Future<void> removeListener(const std::shared_ptr<Listener> &listener)
    {
        QObject::disconnect(listener->contextConnection);
        std::erase(listeners, listener);
        if (!onCancel || (broadcast && !listeners.empty()))
            return readyFuture();
        Completer<void> done;
        Future<void> future = done.future();
        runCancelStep(onCancel, std::move(done));
        return future;
    }

    // Posts one delivery to the listeners active now; `deliver` runs for each that is still
    // active (and whose context lives) when the event loop gets to it.
    void post(Snapshot targets, std::function<void(Listener &)> deliver, std::function<void()> after = {})
    {
        std::erase_if(targets, [](const auto &listener) { return !listener->core->active || !listener->context; });
        if (targets.empty() && !after)
            return; // no listener: the event is lost
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [targets = std::move(targets), deliver = std::move(deliver), after = std::move(after)] {
                for (const auto &listener : targets) {
                    if (!listener->core->active || !listener->context)
                        continue;
                    try {
                        deliver(*listener);
                    } catch (...) {
                        reportUnhandled(std::current_exception(), QStringLiteral("stream listener"));
                    }
                }
                if (after)
                    after();
            },
            Qt::QueuedConnection);
    }
};

} // namespace tk::detail
