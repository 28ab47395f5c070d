#include "toolkit/socketio/tls_backend_load.h"

#include <QFuture>
#include <QSslSocket>
#include <QtConcurrent/QtConcurrentRun>

namespace tk {

void afterTlsBackendLoads(QObject *context, std::function<void()> then)
{
    static QFuture<void> loaded = QtConcurrent::run([] { (void)QSslSocket::supportsSsl(); });
    if (loaded.isFinished()) {
        then();
        return;
    }
    loaded.then(context, [then = std::move(then)] { then(); });
}

} // namespace tk
