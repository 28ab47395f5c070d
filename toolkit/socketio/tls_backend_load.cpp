/*
 * Runs a callback once a shared future has finished; the first request starts the load whose
 * future later requests reuse.
 */
#include "toolkit/socketio/tls_backend_load.h"

#include <QFutureWatcher>
#include <QSslSocket>
#include <QtConcurrent/QtConcurrentRun>

namespace tk {

void afterTlsBackendLoads(QObject *context, std::function<void()> then)
{
    static const QFuture<void> loaded = QtConcurrent::run([] { (void)QSslSocket::supportsSsl(); });
    whenFinished(loaded, context, std::move(then));
}

void whenFinished(const QFuture<void> &future, QObject *context, std::function<void()> then)
{
    // With a finished future, `then` runs inside this call, before it returns, on the caller's own
    // thread.
    if (future.isFinished()) {
        then();
        return;
    }
    auto *watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then();
    });
    watcher->setFuture(future);
}

} // namespace tk
