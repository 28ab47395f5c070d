#include "core/api/local_http.h"

#include "core/api/latch.h"
#include "core/services/keychain_secure_store.h"

#include <stdexcept>

namespace oz {
namespace {

const QString kAuthorization = QString::fromUtf8("Authorization");
const QString kContentType = QString::fromUtf8("Content-Type");
const QString kJson = QString::fromUtf8("application/json");

struct Stores {
    std::optional<Preferences> prefs;
    std::shared_ptr<Credentials> credentials;
    std::shared_ptr<Latch> opening; // set while the first caller obtains the stores
    LocalHttp::SecureStoreFactory factory = [] { return std::make_shared<KeychainSecureStore>(QString::fromUtf8("ozmira")); };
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
    co_await credentials->write(LocalHttp::kTokenKey, *legacy);
    co_await prefs.remove(LocalHttp::kTokenKey);
}

QCoro::Task<> openStores()
{
    Stores &current = stores();
    if (current.opening) {
        const std::shared_ptr<Latch> opening = current.opening;
        co_await opening->wait();
        co_return;
    }
    const auto opening = std::make_shared<Latch>();
    current.opening = opening;
    try {
        const Preferences prefs = co_await Preferences::getInstance();
        std::shared_ptr<Credentials> credentials = co_await Credentials::open(current.factory(), storedKeys());
        co_await moveLegacyToken(prefs, credentials);
        current.prefs = prefs;
        current.credentials = std::move(credentials);
    } catch (...) {
        current.opening.reset();
        opening->set();
        throw;
    }
    current.opening.reset();
    opening->set();
}

} // namespace

LocalHttp::LocalHttp(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

QCoro::Task<HttpHeaders> LocalHttp::getHeaders()
{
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
    stores() = Stores{.factory = std::move(factory)};
}

QCoro::Task<HttpResponse> LocalHttp::get(QString path, HttpGetOptions options)
{
    if (options.body)
        throw std::invalid_argument("Don't pass in body for get method");
    const HttpHeaders headers = co_await getHeaders();
    co_return co_await send("GET", path + options.queries, headers, std::nullopt);
}

QCoro::Task<HttpResponse> LocalHttp::post(QString path, HttpPostOptions options)
{
    const HttpHeaders authorization = co_await getHeaders();
    HttpHeaders headers = withHeaders(options.headers, authorization);
    if (options.hasJsonHeaders)
        setHeader(headers, kContentType, kJson);
    co_return co_await send("POST", path, headers, jsonText(options.body));
}

QCoro::Task<HttpResponse> LocalHttp::put(QString path, tk::Json object)
{
    co_return co_await sendObject("PUT", path, std::move(object));
}

QCoro::Task<HttpResponse> LocalHttp::patch(QString path, tk::Json object)
{
    co_return co_await sendObject("PATCH", path, std::move(object));
}

QCoro::Task<HttpResponse> LocalHttp::deleteRequest(QString path)
{
    const HttpHeaders headers = co_await getHeaders();
    co_return co_await send("DELETE", path, headers, jsonText(std::nullopt));
}

QCoro::Task<HttpResponse> LocalHttp::sendObject(QByteArray method, QString path, tk::Json object)
{
    const HttpHeaders authorization = co_await getHeaders();
    const HttpHeaders headers = withHeaders({{kContentType, kJson}}, authorization);
    co_return co_await send(method, path, headers, jsonText(object));
}

QCoro::Task<HttpResponse> LocalHttp::send(QByteArray method, QString pathAndQuery, HttpHeaders headers,
                                          std::optional<QByteArray> body)
{
    HttpRequest request{.method = method, .url = QUrl(m_baseUrl + pathAndQuery), .headers = headers, .body = body};
    co_return co_await m_transport.send(std::move(request));
}

} // namespace oz
