#pragma once
// Loads Qt's TLS backend on a worker thread, once per process. A QWebSocket's constructor loads
// it on the thread that makes the socket when nothing has yet (the backend's plug-in, the TLS
// library and its set-up: some 30 ms), which would hold that thread's event loop while a
// socket opens; after this has run, making one costs well under a millisecond.
#include <QFuture>
#include <QObject>

#include <functional>

namespace tk {

// Runs `then` on the thread of `context` once the backend has loaded: at once when it already
// has, otherwise from that thread's event loop, and never once `context` is gone.
void afterTlsBackendLoads(QObject *context, std::function<void()> then);

// The same for any one future that several callers wait on: each caller's `then` runs, which
// QFuture::then does not give (a future keeps a single continuation).
void whenFinished(const QFuture<void> &future, QObject *context, std::function<void()> then);

} // namespace tk
