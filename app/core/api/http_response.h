#pragma once
// What the server answered: the status code, the body as the bytes that came and what the
// reply's Content-Type header said of them (empty without one). The transport never judges it;
// each caller checks the status itself and decodes the body with decodeReply.
#include <QByteArray>
#include <QString>

namespace oz {

struct HttpResponse {
    int statusCode = 0;
    QByteArray body;
    QString contentType;

    friend bool operator==(const HttpResponse &, const HttpResponse &) = default;
};

} // namespace oz
