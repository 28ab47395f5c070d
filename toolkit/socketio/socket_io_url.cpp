/*
 * Splits one URL into two things: its path names the namespace, and the rest, with a websocket
 * scheme and the Engine.IO path put in, is the address to connect to.
 */
#include "toolkit/socketio/socket_io_url.h"

#include <QUrlQuery>

#include <stdexcept>

namespace tk {

QString socketIoNamespace(const QUrl &url)
{
    const QString path = url.path();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

QUrl engineIoUrl(const QUrl &url, const QString &enginePath)
{
    const QString scheme = url.scheme().toLower();
    QUrl result(url);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        result.setScheme(QStringLiteral("ws"));
    else if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        result.setScheme(QStringLiteral("wss"));
    else
        throw std::invalid_argument("Socket.IO URL must be http, https, ws or wss: " + url.toString().toStdString());
    result.setPath(enginePath);
    result.setFragment(QString());
    // Starts from the caller's own query, so its items are kept: k=1 becomes
    // k=1&EIO=4&transport=websocket.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("EIO"), QStringLiteral("4"));
    query.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
    result.setQuery(query);
    return result;
}

} // namespace tk
