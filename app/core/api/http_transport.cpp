#include "core/api/http_transport.h"

#include "core/api/latch.h"
#include "core/api/network_error.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace oz {
namespace {

QNetworkRequest networkRequestFor(const HttpRequest &request)
{
    QNetworkRequest networkRequest(request.url);
    // A redirect is the server's answer like any other; following it would also carry the
    // bearer header to wherever it points.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name.toUtf8(), value.toUtf8());
    return networkRequest;
}

QNetworkReply *startReply(QNetworkAccessManager &network, const HttpRequest &request)
{
    const QNetworkRequest networkRequest = networkRequestFor(request);
    if (request.method == "GET" && !request.body)
        return network.get(networkRequest);
    // A custom request, even for POST: for its own POST operation Qt adds a form Content-Type
    // when the caller sets none, and the caller decides the headers here.
    return network.sendCustomRequest(networkRequest, request.method, request.body.value_or(QByteArray()));
}

// Waits for the reply to finish, or for it to be deleted with its manager, so that a waiting
// coroutine is always resumed.
QCoro::Task<> finishedOrGone(QNetworkReply *reply)
{
    auto done = std::make_shared<Latch>();
    QObject::connect(reply, &QNetworkReply::finished, [done] { done->set(); });
    QObject::connect(reply, &QObject::destroyed, [done] { done->set(); });
    co_await done->wait();
}

} // namespace

HttpTransport::HttpTransport() : m_network(new QNetworkAccessManager(QCoreApplication::instance())) {}

HttpTransport::~HttpTransport()
{
    delete m_network.data();
}

QCoro::Task<HttpResponse> HttpTransport::send(HttpRequest request)
{
    if (!m_network)
        throw NetworkError(QString::fromUtf8("The network is no longer available"));
    QPointer<QNetworkReply> reply = startReply(*m_network, request);
    co_await finishedOrGone(reply.data());
    if (!reply)
        throw NetworkError(QString::fromUtf8("The request was abandoned"));
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(reply.data(),
                                                                          [](QNetworkReply *r) { r->deleteLater(); });
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw NetworkError(reply->errorString());
    co_return HttpResponse{.statusCode = status.toInt(), .body = QString::fromUtf8(reply->readAll())};
}

} // namespace oz
