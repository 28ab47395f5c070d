#pragma once
// How a Socket.IO address splits: the path of the given URL names the namespace, and the
// connection itself goes to the Engine.IO path on the same host over ws or wss.
#include <QString>
#include <QUrl>

namespace tk {

// "/" when the URL has no path.
[[nodiscard]] QString socketIoNamespace(const QUrl &url);
// http and ws give ws, https and wss give wss; the query of `url` is kept and EIO=4 and
// transport=websocket are added. Throws std::invalid_argument for any other scheme.
[[nodiscard]] QUrl engineIoUrl(const QUrl &url, const QString &enginePath);

} // namespace tk
