/*
 * Signs a user in and out against the server and keeps three local records of it: the token in the
 * credential store, profile fields in Preferences and the user in CurrentUser. login(),
 * registerUser() and isLoggedIn() send their requests through fetchWithTimeoutAndRetry and set
 * CurrentUser once the reply has been decoded; relogin() and logout() post directly. login() and
 * relogin() store the token that logout() removes again together with the saved fields. can()
 * sends nothing and answers from the current user's role.
 */
#include "core/services/login_service.h"

#include "core/api/api_client.h"
#include "core/api/network_error.h"
#include "core/models/current_user.h"
#include "core/services/app_session.h"
#include "core/services/preferences.h"
#include "core/wire/date_time.h"
#include "core/wire/decode_error.h"
#include "data/fetch_with_timeout_retry.h"

#include <QDebug>

#include <map>
#include <set>
#include <stdexcept>

namespace oz {
namespace {

// These five keys tie login() to logout(): the first writes them and the second removes them by
// name. A field newly saved at login must also join the list in logout(), or it outlives the
// session.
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
    return ApiClient::http().post(std::move(path), {.body = std::move(body)});
}

// Has the same signature as post(), body included, so that either can be handed over as a
// RequestFunction. isLoggedIn() passes no body.
QCoro::Task<HttpResponse> get(QString path, std::optional<tk::Json> body)
{
    return ApiClient::http().get(std::move(path), {.body = std::move(body)});
}

// Throws when the key is missing or holds something other than text, so callers need no check of
// their own.
QString text(const tk::Json &json, const char *key)
{
    return QString::fromStdString(json.at(key).get<std::string>());
}

tk::Json credentialsBody(const QString &email, const QString &password)
{
    return {{"email", email.toStdString()}, {"password", password.toStdString()}};
}

// The password is added only to the outgoing body and never becomes part of the User that
// registerUser() later makes current.
tk::Json registrationBody(const User &user, const QString &password)
{
    tk::Json body = user.toJson();
    body["password"] = password.toStdString();
    return body;
}

// The value is the four-letter text "null", not a JSON null.
tk::Json reloginBody()
{
    return {{"placeholder", "null"}};
}

std::optional<Organization> offeredOrganization(const tk::Json &reply)
{
    const auto offered = reply.find("autoInviteOrganization");
    // A missing field and an explicit null both mean that no organization is offered; anything
    // else must decode as one, or fromJson decides how it fails.
    if (offered == reply.end() || offered->is_null())
        return std::nullopt;
    return Organization::fromJson(*offered);
}

// For the log line in isLoggedIn() only. A missing field and a JSON null both print as null, so
// the log cannot tell them apart.
QString rawOffer(const tk::Json &reply)
{
    const auto offered = reply.find("autoInviteOrganization");
    return offered == reply.end() ? QStringLiteral("null") : QString::fromStdString(offered->dump());
}

// The credential store, obtained through a first request's headers when none was made yet.
QCoro::Task<std::shared_ptr<Credentials>> credentials()
{
    if (!LocalHttp::credentials())
        co_await LocalHttp::getHeaders();
    co_return LocalHttp::credentials();
}

// Each role lists its full set, with nothing inherited from another role: a permission added to
// "production" must be added to the other two as well if they are to have it.
const std::map<QString, std::set<UserPermission>> &permissionTable()
{
    static const std::map<QString, std::set<UserPermission>> table = {
        {QStringLiteral("admin"),
         {UserPermission::updateTaskStatus, UserPermission::schedulePrintAction, UserPermission::addPrinterAction,
          UserPermission::addProjectAction}},
        {QStringLiteral("production-head"),
         {UserPermission::updateTaskStatus, UserPermission::schedulePrintAction, UserPermission::addPrinterAction}},
        {QStringLiteral("production"), {UserPermission::schedulePrintAction}},
    };
    return table;
}

// Where the stored token and organization come from for relogin; throws the organization text.
QCoro::Task<LoginStatus> storeRelogin(HttpResponse response)
{
    if (response.statusCode != 200)
        co_return LoginStatus::failed;
    try {
        // Both the organization id and the token are taken out before anything is stored, so a
        // reply without a token leaves the preferences and the old token as they were.
        const User &user = CurrentUser::require();
        const QString organizationId = user.organizationId();
        const QString token = text(response.json(), "token");
        const Preferences prefs = co_await Preferences::getInstance();
        co_await prefs.setString(kOrganizationId, organizationId);
        const std::shared_ptr<Credentials> store = co_await credentials();
        co_await store->write(LocalHttp::kTokenKey, token);
    } catch (const NetworkError &) {
        // Must stay ahead of the general handler, so that relogin() still sees a connection
        // failure as such and can give it its own text.
        throw;
    } catch (const std::exception &) {
        // Every other standard exception ends here, whether from a missing token or from a failed
        // write, and reaches the caller as this one text.
        throw std::runtime_error(LoginService::kNoOrganization);
    }
    co_return LoginStatus::success;
}

} // namespace

QCoro::Task<IsLoggedInStatus> LoginService::login(QString email, QString password)
{
    const RequestFunction request = post;
    const std::optional<tk::Json> body = credentialsBody(email, password);
    const std::optional<HttpResponse> response = co_await fetchWithTimeoutAndRetry(request, kLoginPath, body);
    // No response and a refusal are kept apart: the first reports the server as down, while any
    // status but 200 reports the credentials.
    if (!response)
        throw std::runtime_error(kServerDownLogin);
    if (response->statusCode != 200)
        throw std::runtime_error(kInvalidCredentials);

    const tk::Json reply = response->json();
    const User user = User::fromJson(reply.at("user"));
    const QString token = text(reply, "token");
    // Reached only after user and token have both been decoded, so a malformed reply throws before
    // the current user or the stored token changes.
    CurrentUser::set(user);
    const std::shared_ptr<Credentials> store = co_await credentials();
    co_await store->write(LocalHttp::kTokenKey, token);
    const Preferences prefs = co_await Preferences::getInstance();
    co_await prefs.setString(kUuid, user.id());
    co_await prefs.setString(kDisplayName, user.name);
    co_await prefs.setString(kEmail, user.email);
    co_await prefs.setString(kUserRole, user.role);

    if (user.hasOrganizationId()) {
        qInfo().noquote() << "user organization:" << user.organizationId();
        co_await prefs.setString(kOrganizationId, user.organizationId());
        co_return IsLoggedInStatus(LoginStatus::success);
    }
    // An id left by an earlier login would otherwise stay saved for a user who has no
    // organization.
    co_await prefs.remove(kOrganizationId);
    co_return IsLoggedInStatus(LoginStatus::noOrganization, offeredOrganization(reply));
}

QCoro::Task<> LoginService::registerUser(QString password, User user)
{
    const RequestFunction request = post;
    const std::optional<tk::Json> body = registrationBody(user, password);
    const std::optional<HttpResponse> response = co_await fetchWithTimeoutAndRetry(request, kRegisterPath, body);
    if (!response)
        throw std::runtime_error(kServerDownRegister);
    if (response->statusCode == 400)
        throw std::runtime_error(kBadSignUp);
    // Any other refusal is not a registration: a body of an error page holds no user.
    if (response->statusCode != 200 && response->statusCode != 201)
        throw std::runtime_error(kSignUpRefused);

    // Only the id and the creation time come from the reply; the other fields stay as the caller
    // passed them. No token is stored here, so registering does not replace login().
    const tk::Json registered = response->json().at("user");
    const std::optional<DateTime> createdAt = DateTime::parse(text(registered, "createdAt"));
    if (!createdAt)
        throw DecodeError("User", "createdAt", "is not an ISO 8601 time");
    // The user is changed only after the creation time has been parsed, and becomes current last,
    // with its server id already set.
    user.setId(text(registered, "id"));
    user.setCreatedAt(createdAt);
    CurrentUser::set(std::move(user));
}

QCoro::Task<IsLoggedInStatus> LoginService::isLoggedIn()
{
    const RequestFunction request = get;
    const std::optional<HttpResponse> response = co_await fetchWithTimeoutAndRetry(request, kMePath, std::nullopt);
    // Kept apart from failed, so that a caller can tell a lost connection from a server that
    // refused the session.
    if (!response)
        co_return IsLoggedInStatus::serverUnreachable();
    if (response->statusCode != 200)
        co_return IsLoggedInStatus(LoginStatus::failed);
    const tk::Json reply = response->json();
    CurrentUser::set(User::fromJson(reply.at("user")));
    qInfo().noquote() << "autoInviteOrganizationRaw:" << rawOffer(reply);
    std::optional<Organization> offered = offeredOrganization(reply);
    // The status follows the offer alone, not the user's organization id: an offered organization
    // yields noOrganization and carries the offer along.
    if (!offered)
        co_return IsLoggedInStatus(LoginStatus::success);
    co_return IsLoggedInStatus(LoginStatus::noOrganization, std::move(offered));
}

QCoro::Task<LoginStatus> LoginService::relogin()
{
    try {
        const std::optional<tk::Json> body = reloginBody();
        HttpResponse response = co_await post(kReloginPath, body);
        // Awaited inside the try block, so that a NetworkError rethrown by storeRelogin() is
        // translated below just like one from the post itself.
        co_return co_await storeRelogin(std::move(response));
    } catch (const NetworkError &) {
        // Not "no organization": the caller would send a member to create a second one.
        throw NetworkError(QString::fromLatin1(kServerUnreachable));
    }
}

QCoro::Task<> LoginService::logout()
{
    try {
        co_await post(kLogoutPath, std::nullopt);
    } catch (const std::exception &error) {
        qInfo().noquote() << "Logout request failed:" << error.what();
    }
    // Runs even when the request above failed: signing out locally does not depend on the server.
    // The request goes first, while the token is still stored.
    const std::shared_ptr<Credentials> store = co_await credentials();
    co_await store->remove(LocalHttp::kTokenKey);
    const Preferences prefs = co_await Preferences::getInstance();
    for (const QString &key : {kUuid, kDisplayName, kEmail, kUserRole, kOrganizationId})
        co_await prefs.remove(key);
    // Comes last, so that the restarted session finds neither the token nor the saved fields.
    co_await AppSession::restart();
}

bool LoginService::can(UserPermission permission)
{
    const std::optional<User> &user = CurrentUser::value();
    if (!user)
        throw std::runtime_error(kNotLoggedIn);
    // The role must match a table key exactly, including case. An unknown role is not an error: it
    // simply has no permissions. Having no current user throws instead.
    const auto found = permissionTable().find(user->role);
    return found != permissionTable().end() && found->second.contains(permission);
}

} // namespace oz
