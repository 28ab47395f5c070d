#pragma once
// The REST client of the production side: joins the base URL to a path, adds the session token
// as a bearer header, encodes JSON bodies and hands back the server's response whatever its
// status; each repository checks the status and decodes the body itself. The transport's time
// limit unless the caller gives one, no retry: a request that gets no answer fails with
// NetworkError. The process-wide instance is ApiClient::http().
#include "core/api/credentials.h"
#include "core/api/http_request.h"
#include "core/api/http_response.h"
#include "core/api/http_transport.h"
#include "core/services/preferences.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace oz {

class SecureStore;

struct HttpGetOptions {
    QString queries;              // a ready query string, "?" included, appended as given
    std::optional<tk::Json> body; // must be absent: a GET carries no body
    std::optional<std::chrono::milliseconds> timeLimit; // HttpRequest::timeLimit
};

struct HttpPostOptions {
    std::optional<tk::Json> body; // absent: the JSON text null
    HttpHeaders headers;          // sent first; their "Authorization" is replaced by ours
    bool hasJsonHeaders = true;   // false: no Content-Type of this layer
    std::optional<std::chrono::milliseconds> timeLimit; // HttpRequest::timeLimit
};

class LocalHttp final
{
public:
    static inline const QString kTokenKey = QStringLiteral("jwtToken");

    explicit LocalHttp(QString baseUrl);

    [[nodiscard]] const QString &baseUrl() const { return m_baseUrl; }

    [[nodiscard]] QCoro::Task<HttpResponse> get(QString path, HttpGetOptions options = {});
    [[nodiscard]] QCoro::Task<HttpResponse> post(QString path, HttpPostOptions options = {});
    [[nodiscard]] QCoro::Task<HttpResponse> put(QString path, tk::Json object);
    [[nodiscard]] QCoro::Task<HttpResponse> patch(QString path, tk::Json object);
    [[nodiscard]] QCoro::Task<HttpResponse> deleteRequest(QString path);

    // {"Authorization": "Bearer <token>"}, with the word null when no token is stored. The
    // first call obtains the preference and credential stores and moves a token that an
    // earlier version left in the preferences into the credential store.
    [[nodiscard]] static QCoro::Task<HttpHeaders> getHeaders();

    // The stores, once a call of getHeaders has obtained them; empty before.
    [[nodiscard]] static std::optional<Preferences> prefs();
    [[nodiscard]] static std::shared_ptr<Credentials> credentials();

    using SecureStoreFactory = std::function<std::shared_ptr<SecureStore>()>;
    // Forgets the stores, so that the next getHeaders obtains them again, the credential store
    // from `factory`. Tests start each case from a store of their own with it.
    static void resetStores(SecureStoreFactory factory);

private:
    [[nodiscard]] QCoro::Task<HttpResponse> send(QByteArray method, QString pathAndQuery, HttpHeaders headers,
                                                 std::optional<QByteArray> body,
                                                 std::optional<std::chrono::milliseconds> timeLimit = std::nullopt);
    [[nodiscard]] QCoro::Task<HttpResponse> sendObject(QByteArray method, QString path, tk::Json object);

    QString m_baseUrl;
    HttpTransport m_transport;
};

} // namespace oz
