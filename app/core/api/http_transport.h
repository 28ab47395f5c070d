#pragma once
// The one wrapper around QNetworkAccessManager that every HTTP client of the application goes
// through. It sends exactly the method, headers and body it is given: no Content-Type of its
// own, no redirects followed, and a reply of any status is handed back as a response. Only a
// request that got no answer fails, with NetworkError.
#include "core/api/http_request.h"
#include "core/api/http_response.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QNetworkAccessManager;

namespace oz {

class HttpTransport final
{
public:
    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport &) = delete;
    HttpTransport &operator=(const HttpTransport &) = delete;

    [[nodiscard]] QCoro::Task<HttpResponse> send(HttpRequest request);

private:
    // Owned by the application object as well, so that a transport kept for the whole process
    // never outlives the event loop's machinery.
    QPointer<QNetworkAccessManager> m_network;
};

} // namespace oz
