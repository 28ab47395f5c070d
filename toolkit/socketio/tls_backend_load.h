#pragma once
// Loads Qt's TLS backend on a worker thread, once per process. A QWebSocket's constructor loads
// it on the thread that makes the socket when nothing has yet (the backend's plug-in, the TLS
// library and its set-up: some 30 ms), which would hold that thread's event loop while a
// socket opens; after this has run, making one costs well under a millisecond.
#include <QObject>

#include <functional>

namespace tk {

// Runs `then` on the thread of `context` once the backend has loaded: at once when it already
// has, otherwise from that thread's event loop, and never once `context` is gone.
void afterTlsBackendLoads(QObject *context, std::function<void()> then);

} // namespace tk
