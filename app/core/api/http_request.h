#pragma once
// One HTTP request as it should go on the wire: the headers keep the order they were added in.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace oz {

class HttpAbort;

using HttpHeaders = QList<QPair<QString, QString>>;

// Sets `name` to `value`: a header of that name (in any case) keeps its place and takes the
// new spelling and value; otherwise the header is added at the end.
void setHeader(HttpHeaders &headers, const QString &name, const QString &value);

// `headers` with every entry of `added` set on it in turn.
[[nodiscard]] HttpHeaders withHeaders(HttpHeaders headers, const HttpHeaders &added);

struct HttpRequest {
    QByteArray method;
    QUrl url;
    HttpHeaders headers;
    std::optional<QByteArray> body;
    // The longest the exchange may take once the request is on its way (a request waiting for
    // one of the connections Qt keeps per host is not yet): past it the reply is aborted and
    // the send fails with NetworkError (HttpTransport::kTimeLimitPassed). None: the transport's.
    std::optional<std::chrono::milliseconds> timeLimit;
    // Set: the caller may stop the request under way through it (HttpTransport::kStopped).
    std::shared_ptr<HttpAbort> abort;
};

} // namespace oz
