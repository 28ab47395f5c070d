#pragma once
// What the server answered: the status code and the body as the bytes that came. The transport
// never judges it; each caller checks the status itself and decodes the body with decodeReply.
#include <QByteArray>

namespace oz {

struct HttpResponse {
    int statusCode = 0;
    QByteArray body;

    friend bool operator==(const HttpResponse &, const HttpResponse &) = default;
};

} // namespace oz
