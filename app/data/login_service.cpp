/*
 * Carries out sign-up, sign-in, session check, renewal and sign-out as coroutines that send a
 * request, judge its status, decode the body and then update local state. Sign-in, sign-up and the
 * session check go through the retrying fetch, while renewal and sign-out are posted once. The
 * status is judged before the body is decoded, and nothing local changes until decoding has
 * succeeded. What lasts is shared through CurrentUser, the credential store and the preferences,
 * so the service itself holds no data. The helpers in the unnamed namespace build request bodies
 * and turn replies into typed values.
 */
#include "data/login_service.h"

#include "core/api/api_client.h"
#include "core/api/network_error.h"
#include "core/api/reply_decoding.h"
#include "core/models/current_user.h"
#include "core/services/app_session.h"
#include "core/services/preferences.h"
#include "core/wire/date_time.h"
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"
#include "data/fetch_with_timeout_retry.h"

#include <QDebug>

#include <stdexcept>

namespace oz {
namespace {

// The first five are preference keys. Sign-in writes them and sign-out removes them, so a key
// added to one must be added to the other; relogin also rewrites the organization id.
const QString kUuid = QStringLiteral("uuid");
const QString kDisplayName = QStringLiteral("displayName");
const QString kEmail = QStringLiteral("email");
const QString kUserRole = QStringLiteral("userRole");
const QString kOrganizationId = QStringLiteral("organizationId");
const QString kLoginPath = QStringLiteral("/login");
const QString kRegisterPath = QStringLiteral("/register");
const QString kMePath = QStringLiteral("/users/me");
const QString kReloginPath = QStringLiteral("/users/me/re-login");
const QString kLogoutPath = QStringLiteral("/logout");

// Plain functions, not coroutines: g++ 12 destroys a temporary argument built inside a
// co_await expression twice, so options are never made there.
QCoro::Task<HttpResponse> post(QString path, std::optional<tk::Json> body)
{
    // No time limit is given, so the default of the request options applies. Relogin and logout
    // use this for their single attempt.
    return ApiClient::http().post(std::move(path), {.body = std::move(body)});
}

// One attempt of the calls that retry (fetchWithTimeoutAndRetry), with the attempt's limit.
QCoro::Task<HttpResponse> postAttempt(QString path, std::optional<tk::Json> body, std::chrono::milliseconds timeLimit)
{
    return ApiClient::http().post(std::move(path), {.body = std::move(body), .timeLimit = timeLimit});
}

// Has the same parameters as postAttempt, so that either fits RequestFunction and the retry loop
// need not know the HTTP method.
QCoro::Task<HttpResponse> getAttempt(QString path, std::optional<tk::Json> body, std::chrono::milliseconds timeLimit)
{
    return ApiClient::http().get(std::move(path), {.body = std::move(body), .timeLimit = timeLimit});
}

// What a sign-in or session reply holds; decoded off the GUI thread in one go.
struct SessionReply {
    User user;
    std::optional<QString> token;     // required for a sign-in, not kept by the session check
    // Empty both when the reply lacks the key and when its value is null.
    std::optional<Organization> offered;
    QString rawOffer;                 // "autoInviteOrganization" as it came, for the console
};

// Shared by both replies, which differ only in whether the token must be present. With withToken
// false the token is not looked at, so a reply that lacks it still decodes.
SessionReply decodeSessionReply(const tk::JsonNode &root, bool withToken)
{
    const JsonReader r(root, "Session reply");
    // Looked up as optional first, because a missing key and an explicit null both mean that no
    // organization is offered. Only a value that is present and not null is decoded as an
    // Organization.
    const std::optional<tk::JsonNode> offer = r.find("autoInviteOrganization");
    return {
        .user = r.decodeWith("user", &User::fromJson),
        .token = withToken ? std::optional<QString>(r.required<QString>("token")) : std::nullopt,
        .offered = offer && !offer->isNull() ? std::optional<Organization>(r.decodeWith("autoInviteOrganization", &Organization::fromJson))
                                             : std::nullopt,
        .rawOffer = offer ? QString::fromStdString(offer->toJson().dump()) : QStringLiteral("null"),
    };
}

// Fixes the flag, so that decodeReply can be given a plain function of one argument. A result from
// here always has its token set, which login relies on.
SessionReply decodeSignInReply(const tk::JsonNode &root)
{
    return decodeSessionReply(root, true);
}

SessionReply decodeSessionCheckReply(const tk::JsonNode &root)
{
    return decodeSessionReply(root, false);
}

// The registered user's id and creation time, from "user".
std::pair<QString, DateTime> decodeRegistration(const tk::JsonNode &root)
{
    // Only the two values the server assigns are read; the remaining fields stay as the caller of
    // registerUser filled them in.
    const JsonReader user = JsonReader(root, "Registration reply").object("user");
    return {user.required<QString>("id"), user.required<DateTime>("createdAt")};
}

QString decodeToken(const tk::JsonNode &root)
{
    return JsonReader(root, "Re-login reply").required<QString>("token");
}

// QString holds UTF-16, and toStdString turns it into the UTF-8 that JSON text needs, so letters
// outside ASCII survive in both fields.
tk::Json credentialsBody(const QString &email, const QString &password)
{
    return {{"email", email.toStdString()}, {"password", password.toStdString()}};
}

tk::Json registrationBody(const User &user, const QString &password)
{
    // The password is added to the user's own JSON, so the server gets one flat object and not a
    // user nested beside a password.
    tk::Json body = user.toJson();
    body["password"] = password.toStdString();
    return body;
}

tk::Json reloginBody()
{
    return {{"placeholder", "null"}};
}

// The credential store, obtained through a first request's headers when none was made yet.
QCoro::Task<std::shared_ptr<Credentials>> credentials()
{
    if (!LocalHttp::credentials())
        co_await LocalHttp::getHeaders();
    // Asked for again instead of reusing the first result, since that was null when the headers
    // had to be fetched.
    co_return LocalHttp::credentials();
}

// Where the stored token and organization come from for relogin; throws the organization text.
QCoro::Task<LoginStatus> storeRelogin(HttpResponse response)
{
    // Any other status ends here with the stored token and organization id untouched.
    if (response.statusCode != 200)
        co_return LoginStatus::failed;
    try {
        const User &user = CurrentUser::require();
        const QString organizationId = user.organizationId();
        // Decoded before the first write, so an unreadable reply leaves the old token in place.
        const QString token = co_await decodeReply(std::move(response.body), "Re-login reply", &decodeToken);
        const Preferences prefs = co_await Preferences::getInstance();
        co_await prefs.setString(kOrganizationId, organizationId);
        const std::shared_ptr<Credentials> store = co_await credentials();
        co_await store->write(LocalHttp::kTokenKey, token);
    } catch (const NetworkError &) {
        // Handlers are tried in order, so this one must stay above the general one. It lets a lost
        // connection reach relogin as a NetworkError instead of turning into the organization
        // text.
        throw;
    } catch (const std::exception &) {
        throw std::runtime_error(LoginService::kNoOrganization);
    }
    co_return LoginStatus::success;
}

} // namespace

QCoro::Task<IsLoggedInStatus> LoginService::login(QString email, QString password)
{
    // The function and the body are named locals, not temporaries inside the co_await expression,
    // for the g++ 12 reason given at post.
    const RequestFunction request = postAttempt;
    const std::optional<tk::Json> body = credentialsBody(email, password);
    const std::optional<HttpResponse> response = co_await fetchWithTimeoutAndRetry(request, kLoginPath, body);
    // Empty only when no attempt was answered: three attempts of 50 s and two pauses of 3 s make
    // about 156 s before this text appears.
    if (!response)
        throw std::runtime_error(kServerDownLogin);
    // Must come before the test for 200. A 503 is then reported as the server's fault, while a 401
    // falls through to the invalid credentials text.
    if (response->statusCode >= 500) {
        qWarning().noquote() << "The sign-in was answered with status" << response->statusCode;
        throw std::runtime_error(kServerFaultLogin);
    }
    if (response->statusCode != 200)
        throw std::runtime_error(kInvalidCredentials);

    // Declared outside the try block so that the value outlives it, and optional because it is
    // filled only once decoding succeeds.
    std::optional<SessionReply> decoded;
    try {
        decoded = co_await decodeReply(std::move(response->body), "Session reply", &decodeSignInReply);
    } catch (const DecodeError &error) {
        // The decoder's detail is for the log; the user is told what failed.
        qWarning().noquote() << "The sign-in answer could not be read:" << error.what();
        throw std::runtime_error(kUnreadableLogin);
    }
    SessionReply reply = std::move(*decoded);
    const User user = reply.user;
    CurrentUser::set(user);
    const std::shared_ptr<Credentials> store = co_await credentials();
    // The token can be dereferenced without a test because decodeSignInReply requires it.
    co_await store->write(LocalHttp::kTokenKey, *reply.token);
    const Preferences prefs = co_await Preferences::getInstance();
    co_await prefs.setString(kUuid, user.id());
    co_await prefs.setString(kDisplayName, user.name);
    co_await prefs.setString(kEmail, user.email);
    co_await prefs.setString(kUserRole, user.role);

    // A member's sign-in ends here, and an offer in the reply is not passed on.
    if (user.hasOrganizationId()) {
        qInfo().noquote() << "user organization:" << user.organizationId();
        co_await prefs.setString(kOrganizationId, user.organizationId());
        co_return IsLoggedInStatus(LoginStatus::success);
    }
    // Clears an id left by an earlier sign-in on this device, so that the preference exists only
    // for a user who has an organization. The offer, if one came, goes back to the caller with the
    // status.
    co_await prefs.remove(kOrganizationId);
    co_return IsLoggedInStatus(LoginStatus::noOrganization, std::move(reply.offered));
}

QCoro::Task<> LoginService::registerUser(QString password, User user)
{
    const RequestFunction request = postAttempt;
    const std::optional<tk::Json> body = registrationBody(user, password);
    const std::optional<HttpResponse> response = co_await fetchWithTimeoutAndRetry(request, kRegisterPath, body);
    if (!response)
        throw std::runtime_error(kServerDownRegister);
    // Tested before the general refusal below, because a 400 has its own text that points at the
    // email address.
    if (response->statusCode == 400)
        throw std::runtime_error(kBadSignUp);
    // Any other refusal is not a registration: a body of an error page holds no user.
    if (response->statusCode != 200 && response->statusCode != 201)
        throw std::runtime_error(kSignUpRefused);

    std::optional<std::pair<QString, DateTime>> registered;
    try {
        registered = co_await decodeReply(std::move(response->body), "Registration reply", &decodeRegistration);
    } catch (const DecodeError &error) {
        qWarning().noquote() << "The registration answer could not be read:" << error.what();
        throw std::runtime_error(kUnreadableRegistration);
    }
    const auto [id, createdAt] = *registered;
    // The caller's user is completed with the server's id and creation time before it becomes the
    // current one. No token or preference is written here; login does that.
    user.setId(id);
    user.setCreatedAt(createdAt);
    CurrentUser::set(std::move(user));
}

QCoro::Task<IsLoggedInStatus> LoginService::isLoggedIn()
{
    const RequestFunction request = getAttempt;
    const std::optional<HttpResponse> response = co_await fetchWithTimeoutAndRetry(request, kMePath, std::nullopt);
    // Unlike login, this check reports failures of the exchange through its result instead of
    // throwing, so the caller can tell an absent server from a rejected session.
    if (!response)
        co_return IsLoggedInStatus::serverUnreachable();
    if (response->statusCode != 200)
        co_return IsLoggedInStatus(LoginStatus::failed);
    std::optional<SessionReply> reply;
    try {
        reply = co_await decodeReply(std::move(response->body), "Session reply", &decodeSessionCheckReply);
    } catch (const DecodeError &error) {
        // A captive portal's page, an empty list, a reply without "user": a failed check, not a hang.
        qWarning().noquote() << "The session check's answer could not be read:" << error.what();
        co_return IsLoggedInStatus::unreadableReply();
    }
    CurrentUser::set(reply->user);
    qInfo().noquote() << "autoInviteOrganizationRaw:" << reply->rawOffer;
    // The offer alone decides between the two results here, whereas login looks at the user's
    // organization id.
    if (!reply->offered)
        co_return IsLoggedInStatus(LoginStatus::success);
    co_return IsLoggedInStatus(LoginStatus::noOrganization, std::move(reply->offered));
}

QCoro::Task<LoginStatus> LoginService::relogin()
{
    try {
        const std::optional<tk::Json> body = reloginBody();
        HttpResponse response = co_await post(kReloginPath, body);
        // The inner co_await keeps storeRelogin running inside this try block. Returning its task
        // unawaited would let its NetworkError escape the handler below.
        co_return co_await storeRelogin(std::move(response));
    } catch (const NetworkError &) {
        // Not "no organization": the caller would send a member to create a second one.
        throw NetworkError(QString::fromLatin1(kServerUnreachable));
    }
}

QCoro::Task<> LoginService::logout()
{
    // A failed request is logged and otherwise ignored, so a user can sign out without a
    // connection. The answer's status is not looked at either.
    try {
        co_await post(kLogoutPath, std::nullopt);
    } catch (const std::exception &error) {
        qInfo().noquote() << "Logout request failed:" << error.what();
    }
    const std::shared_ptr<Credentials> store = co_await credentials();
    co_await store->remove(LocalHttp::kTokenKey);
    const Preferences prefs = co_await Preferences::getInstance();
    for (const QString &key : {kUuid, kDisplayName, kEmail, kUserRole, kOrganizationId})
        co_await prefs.remove(key);
    // Comes last, so that the restarted session finds neither the token nor the preferences of the
    // user who left.
    co_await AppSession::restart();
}

} // namespace oz
