#pragma once
// What the server answered: the status code and the body as text. The transport never judges
// it; each caller checks the status itself.
#include <QString>

namespace oz {

struct HttpResponse {
    int statusCode = 0;
    QString body;

    friend bool operator==(const HttpResponse &, const HttpResponse &) = default;
};

} // namespace oz
