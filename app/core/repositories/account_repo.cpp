/*
 * Sends the profile and password changes through ApiClient::http(), one PUT for each operation.
 * Both build a JSON body, await the reply and throw before using it if the status is not 200. Only
 * the profile change then decodes the reply; the password change finishes without a value.
 */
#include "core/repositories/account_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/repositories/reply_text.h"
#include "core/wire/json_reader.h"

#include <stdexcept>

namespace oz {

QCoro::Task<tk::Json> AccountRepo::updateProfile(QString name, QString phone)
{
    tk::Json body = tk::Json::object();
    body["name"] = name.toStdString();
    body["phone"] = phone.toStdString();
    const HttpResponse response = co_await ApiClient::http().put(QStringLiteral("/users/me"), std::move(body));
    if (response.statusCode != 200)
        throw std::runtime_error(messageOfReply(response.body, QString::fromLatin1(kProfileFailed)).toStdString());
    // The operation gives the user object as a tree, as it came.
    auto decoding = decodeReply(response.body, "Reply", [](const tk::JsonNode &reply) {
        // The reader only finds "user"; the members inside it are passed on without being checked
        // here.
        return JsonReader(reply, "Profile").object("user").json().toJson();
    });
    co_return co_await decoding;
}

QCoro::Task<> AccountRepo::changePassword(QString currentPassword, QString newPassword)
{
    tk::Json body = tk::Json::object();
    body["currentPassword"] = currentPassword.toStdString();
    body["newPassword"] = newPassword.toStdString();
    const HttpResponse response = co_await ApiClient::http().put(QStringLiteral("/users/me/password"), std::move(body));
    if (response.statusCode != 200)
        throw std::runtime_error(messageOfBody(response.body, QString::fromLatin1(kPasswordFailed)).toStdString());
}

} // namespace oz
