#pragma once
// What the server answered: the status code and the body as text. The transport never judges
// it; each caller checks the status itself.
#include <toolkit/channels/json.h>

#include <QString>

namespace oz {

struct HttpResponse {
    int statusCode = 0;
    QString body;

    // The body read as JSON; throws tk::Json::parse_error when it is not.
    [[nodiscard]] tk::Json json() const { return tk::Json::parse(body.toStdString()); }

    friend bool operator==(const HttpResponse &, const HttpResponse &) = default;
};

} // namespace oz
