#pragma once
// One HTTP request as it should go on the wire: the headers keep the order they were added in.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

namespace oz {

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
};

} // namespace oz
