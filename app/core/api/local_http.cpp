/*
 * Sends REST requests with a bearer header whose token comes from stores shared by every LocalHttp
 * object. The request methods first await getHeaders, which opens the stores if needed and reads
 * the token; then they pass their body and headers to the private send, which joins the URL and
 * calls the transport. put and patch share sendObject. One caller at a time opens the stores while
 * others wait on its future.
 */
#include "core/api/local_http.h"

#include "core/services/keychain_secure_store.h"

#include <toolkit/async/completer.h>

#include <stdexcept>

namespace oz {
namespace {

const QString kAuthorization = QStringLiteral("Authorization");
const QString kContentType = QStringLiteral("Content-Type");
const QString kJson = QStringLiteral("application/json");
const QByteArray kGet = QByteArrayLiteral("GET");
const QByteArray kPost = QByteArrayLiteral("POST");
const QByteArray kPut = QByteArrayLiteral("PUT");
const QByteArray kPatch = QByteArrayLiteral("PATCH");
const QByteArray kDelete = QByteArrayLiteral("DELETE");

// Requests and header lists are made outside the coroutines: g++ 12 mishandles temporaries
// with destructors that are built inside a co_await expression.
HttpHeaders jsonHeaders()
{
    return {{kContentType, kJson}};
}

HttpRequest requestFor(const QByteArray &method, const QString &url, const HttpHeaders &headers,
                       const std::optional<QByteArray> &body)
{
    return {.method = method, .url = QUrl(url), .headers = headers, .body = body};
}

struct Stores {
    std::optional<Preferences> prefs;
    std::shared_ptr<Credentials> credentials;
    std::optional<tk::Future<void>> opening; // while the first caller obtains the stores
    LocalHttp::SecureStoreFactory factory = [] { return std::make_shared<KeychainSecureStore>(QStringLiteral("ozmira")); };
};

Stores &stores()
{
    static Stores processStores;
    return processStores;
}

// The entries of the credential store that the process keeps a copy of.
QStringList storedKeys()
{
    return {LocalHttp::kTokenKey};
}

QByteArray jsonText(const std::optional<tk::Json> &body)
{
    return QByteArray::fromStdString(body ? body->dump() : tk::Json(nullptr).dump());
}

// An earlier version kept the token among the preferences, in the clear: move it over.
QCoro::Task<> moveLegacyToken(Preferences prefs, std::shared_ptr<Credentials> credentials)
{
    if (credentials->read(LocalHttp::kTokenKey))
        co_return;
    const std::optional<QString> legacy = co_await prefs.getString(LocalHttp::kTokenKey);
    if (!legacy)
        co_return;
    // Written before the old copy is removed, so that a write that throws leaves the token in the
    // preferences for the next opening to move.
    co_await credentials->write(LocalHttp::kTokenKey, *legacy);
    co_await prefs.remove(LocalHttp::kTokenKey);
}

QCoro::Task<> openStores()
{
    Stores &current = stores();
    if (current.opening) {
        // A copy, because the opener resets current.opening before it wakes those who wait.
        // Returning says only that the attempt ended, not that it succeeded.
        const tk::Future<void> opening = *current.opening;
        co_await opening;
        co_return;
    }
    tk::Completer<void> opened;
    current.opening = opened.future();
    try {
        const Preferences prefs = co_await Preferences::getInstance();
        std::shared_ptr<Credentials> credentials = co_await Credentials::open(current.factory(), storedKeys());
        co_await moveLegacyToken(prefs, credentials);
        // Published only after the move, so no caller finds the credential store open while the
        // old token is still missing from it.
        current.prefs = prefs;
        current.credentials = std::move(credentials);
    } catch (...) {
        // Reset before completing: a woken waiter that tries again must find no attempt under way
        // and start its own, not wait on a finished one. The future completes normally even here,
        // so only the opener gets the exception.
        current.opening.reset();
        opened.complete();
        throw;
    }
    current.opening.reset();
    opened.complete();
}

} // namespace

LocalHttp::LocalHttp(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

QCoro::Task<HttpHeaders> LocalHttp::getHeaders()
{
    // A loop, because a waiter also returns from openStores when another caller's attempt failed;
    // it then makes its own attempt, and its own failure leaves through here.
    while (!stores().credentials)
        co_await openStores();
    const std::optional<QString> token = stores().credentials->read(kTokenKey);
    co_return HttpHeaders{{kAuthorization, QString::fromUtf8("Bearer ") + token.value_or(QString::fromUtf8("null"))}};
}

std::optional<Preferences> LocalHttp::prefs()
{
    return stores().prefs;
}

std::shared_ptr<Credentials> LocalHttp::credentials()
{
    return stores().credentials;
}

void LocalHttp::resetStores(SecureStoreFactory factory)
{
    // Also drops any opening in progress from the state. Credentials that a caller still holds
    // live on through their shared_ptr.
    stores() = Stores{.factory = std::move(factory)};
}

QCoro::Task<HttpResponse> LocalHttp::get(QString path, HttpGetOptions options)
{
    // Thrown inside the coroutine, so the caller meets it on awaiting the task, not at the call.
    if (options.body)
        throw std::invalid_argument("Don't pass in body for get method");
    const HttpHeaders headers = co_await getHeaders();
    const QString pathAndQuery = path + options.queries;
    co_return co_await send(kGet, pathAndQuery, headers, std::nullopt, options.timeLimit);
}

QCoro::Task<HttpResponse> LocalHttp::post(QString path, HttpPostOptions options)
{
    const HttpHeaders authorization = co_await getHeaders();
    HttpHeaders headers = withHeaders(options.headers, authorization);
    if (options.hasJsonHeaders)
        setHeader(headers, kContentType, kJson);
    const QByteArray body = jsonText(options.body);
    co_return co_await send(kPost, path, headers, body, options.timeLimit);
}

QCoro::Task<HttpResponse> LocalHttp::put(QString path, tk::Json object)
{
    // Not a coroutine: it returns the task of sendObject, which owns the moved arguments.
    return sendObject(kPut, std::move(path), std::move(object));
}

QCoro::Task<HttpResponse> LocalHttp::patch(QString path, tk::Json object)
{
    return sendObject(kPatch, std::move(path), std::move(object));
}

QCoro::Task<HttpResponse> LocalHttp::deleteRequest(QString path)
{
    const HttpHeaders headers = co_await getHeaders();
    // The body is the four characters null, sent without a Content-Type.
    const QByteArray body = jsonText(std::nullopt);
    co_return co_await send(kDelete, path, headers, body);
}

QCoro::Task<HttpResponse> LocalHttp::sendObject(QByteArray method, QString path, tk::Json object)
{
    const HttpHeaders authorization = co_await getHeaders();
    const HttpHeaders headers = withHeaders(jsonHeaders(), authorization);
    const QByteArray body = jsonText(object);
    co_return co_await send(method, path, headers, body);
}

QCoro::Task<HttpResponse> LocalHttp::send(QByteArray method, QString pathAndQuery, HttpHeaders headers,
                                          std::optional<QByteArray> body,
                                          std::optional<std::chrono::milliseconds> timeLimit)
{
    // Plain concatenation, with no slash added: a base ending in "/api", the path "/items" and the
    // query "?page=2" give "/api/items?page=2".
    HttpRequest request = requestFor(method, m_baseUrl + pathAndQuery, headers, body);
    request.timeLimit = timeLimit;
    co_return co_await m_transport.send(std::move(request));
}

} // namespace oz
