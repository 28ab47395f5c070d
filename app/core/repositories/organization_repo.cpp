/*
 * Talks to the server about the user's organization and turns its replies into models or
 * GeneralErrors. Most methods build a JSON body, send it and check for one accepted status before
 * decoding; create, join and update share requireJsonStatus for that check. The logo upload goes
 * another way: it assembles a multipart request by hand, sends it on a client of its own and waits
 * for a limited time. Replies to joining, updating and uploading wrap the result in an
 * "organization" object, while the current organization comes as the bare body.
 */
#include "core/repositories/organization_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/answer_within.h"
#include "core/api/api_client.h"
#include "core/api/intercepted_http_client.h"
#include "core/api/response_status.h"
#include "core/api/api_requests.h"
#include "core/repositories/general_error.h"
#include "core/repositories/placeholder_body.h"
#include "core/repositories/reply_text.h"
#include "core/repositories/unreadable_creation_error.h"
#include "core/wire/json_reader.h"

#include <QUuid>

namespace oz {
namespace {

const QString kOrganizationsPath = QStringLiteral("/organizations");
const QString kProfileImagePath = QStringLiteral("/organizations/profile-image");

// Fails with the reply's message unless the server answered `accepted`. The reply is read as
// JSON before its status counts: a reply that is not JSON fails with the reader's error
// whatever its status.
const HttpResponse &requireJsonStatus(const HttpResponse &response, int accepted, const char *fallback)
{
    // The fallback is read as Latin-1, so the literals passed in must stay within that range.
    if (response.statusCode != accepted)
        throw GeneralError(messageOfReply(response.body, QString::fromLatin1(fallback)));
    // Hands back the caller's own response, not a copy, so the result is valid only as long as
    // that response lives. The callers keep it in a local and use .body at once.
    return response;
}

// Unwraps {"organization": {...}}. A reply that is the bare organization needs
// Organization::fromJson instead, as in getCurrentOrganization.
Organization organizationOf(const tk::JsonNode &reply)
{
    return JsonReader(reply, "OrganizationReply").decodeWith("organization", &Organization::fromJson);
}

// Handed on as a tree: the caller merges it into the organization it shows.
tk::Json organizationTreeOf(const tk::JsonNode &reply)
{
    return JsonReader(reply, "OrganizationReply").required<tk::Json>("organization");
}

// A file name as a quoted form-data parameter: quotes and line breaks would end the header.
QByteArray quotedFileName(const QString &fileName)
{
    QByteArray name = fileName.toUtf8();
    // Backslashes must be doubled first: a"b becomes a\"b, whereas escaping the quote first would
    // have its new backslash doubled too, leaving the quote bare and ending the name early. Line
    // breaks become spaces.
    name.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + name + '"';
}

// Builds a form with the single part "image". The headers are taken by value because the content
// type is set on them here, which leaves the caller's set unchanged.
HttpRequest multipartPut(const QUrl &url, HttpHeaders headers, const QString &fileName, const QByteArray &bytes)
{
    // A fresh UUID for each request makes it practically impossible for the image bytes to contain
    // the boundary, which would cut the part short.
    const QByteArray boundary = "----ozmira-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QByteArray body = "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"image\"; filename=" + quotedFileName(fileName) + "\r\n";
    // The second line break is the empty line that ends the part's headers; the image bytes must
    // start right after it.
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += bytes;
    // The leading line break belongs to the delimiter, not to the image, and the trailing "--"
    // marks the end of the form. Without it the body would count as unfinished.
    body += "\r\n--" + boundary + "--\r\n";
    // Must name the same boundary that the body uses, without the leading "--", or the server
    // cannot split the parts.
    setHeader(headers, QStringLiteral("Content-Type"), QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(boundary));
    return HttpRequest{.method = "PUT", .url = url, .headers = std::move(headers), .body = std::move(body)};
}

// The logo's own client, kept for the process: an upload abandoned at its time limit still
// runs on it.
InterceptedHttpClient &uploadClient()
{
    static InterceptedHttpClient client;
    return client;
}

} // namespace

QCoro::Task<Organization> OrganizationRepo::getCurrentOrganization() const
{
    const HttpResponse response = co_await ApiClient::http().get(kOrganizationsPath + QStringLiteral("/current"));
    // Only the 404 branch looks for the server's own message. The 401 text is fixed, and any other
    // status is reported by number, so a 503 gives "Failed to fetch current organization: 503".
    switch (response.statusCode) {
    case 200: {
        auto decoding = decodeReply(response.body, "Reply", &Organization::fromJson);
        co_return co_await decoding;
    }
    case 404:
        throw GeneralError(messageOfReply(response.body, QStringLiteral("You are not part of any organization")));
    case 401:
        throw GeneralError(QStringLiteral("Authentication required"));
    default:
        throw GeneralError(QStringLiteral("Failed to fetch current organization: %1").arg(response.statusCode));
    }
}

QCoro::Task<CreateOrganizationResponse> OrganizationRepo::createOrganization(QString name) const
{
    tk::Json body = tk::Json::object();
    body["name"] = name.toStdString();
    // Sent as an explicit null, since a name is all the caller can give.
    body["description"] = nullptr;
    const HttpResponse response = co_await apiPost(kOrganizationsPath, std::move(body));
    // The status check throws here, outside the try below, so a refusal reaches the caller as the
    // GeneralError it is.
    auto decoding = decodeReply(requireJsonStatus(response, 201, "Failed to create organization").body, "Reply",
                                &CreateOrganizationResponse::fromJson);
    try {
        // The co_await has to stay inside the try: decoding errors surface when the task is
        // awaited, not when it is made.
        co_return co_await decoding;
    } catch (const std::exception &error) {
        // By now the server has answered 201, so the organization exists although its reply could
        // not be read. The separate error type lets a caller tell this from a refusal, after which
        // trying again would be reasonable.
        throw UnreadableCreationError(error.what());
    }
}

QCoro::Task<Organization> OrganizationRepo::joinOrganization(QString organizationId) const
{
    tk::Json body = tk::Json::object();
    body["organizationId"] = organizationId.toStdString();
    body["role"] = "member";
    const HttpResponse response = co_await apiPost(kOrganizationsPath + QStringLiteral("/join"), std::move(body));
    auto decoding = decodeReply(requireJsonStatus(response, 200, "Failed to join organization").body, "Reply", &organizationOf);
    co_return co_await decoding;
}

QCoro::Task<bool> OrganizationRepo::claimDomainOwnership() const
{
    const HttpResponse response =
        co_await ApiClient::http().put(kOrganizationsPath + QStringLiteral("/claim-ownership"), placeholderBody());
    // A refusal is an ordinary false here, not an exception.
    co_return response.statusCode == 200;
}

QCoro::Task<tk::Json> OrganizationRepo::updateOrganization(Details details) const
{
    // An unset detail leaves its key out, while a set but empty text is still sent. With only a
    // name "Oz" the body is {"name":"Oz"}; with nothing set it is {}.
    tk::Json body = tk::Json::object();
    if (details.name)
        body["name"] = details.name->toStdString();
    if (details.description)
        body["description"] = details.description->toStdString();
    if (details.companyAddress)
        body["companyAddress"] = details.companyAddress->toStdString();
    const HttpResponse response = co_await ApiClient::http().put(kOrganizationsPath, std::move(body));
    auto decoding = decodeReply(requireJsonStatus(response, 200, "Failed to update organization").body, "Reply", &organizationTreeOf);
    co_return co_await decoding;
}

QCoro::Task<> OrganizationRepo::removeProfileImage() const
{
    const HttpResponse response = co_await ApiClient::http().deleteRequest(kProfileImagePath);
    if (response.statusCode != 200)
        throw GeneralError(messageOfBody(response.body, QStringLiteral("Failed to remove logo")));
}

QCoro::Task<Organization> OrganizationRepo::updateProfileImage(QString fileName, QByteArray bytes) const
{
    const HttpHeaders headers = co_await LocalHttp::getHeaders();
    const QUrl url(ApiClient::http().baseUrl() + kProfileImagePath);
    QCoro::Task<HttpResponse> upload = uploadClient().send(multipartPut(url, headers, fileName, bytes));
    // An empty result means that the time limit passed. The upload itself may go on after that,
    // which is why it runs on the process-wide client and not on one owned by this call.
    const std::optional<HttpResponse> response = co_await answerWithin(std::move(upload), kUploadTimeLimit);
    if (!response)
        throw GeneralError(QStringLiteral("Failed to update profile image: no answer within %1 s").arg(kUploadTimeLimit.count()));
    // Any 2xx is accepted, but the body must still hold an "organization" to decode.
    if (response->statusCode < 200 || response->statusCode > 299)
        throw GeneralError(QStringLiteral("Failed to update profile image: %1").arg(response->statusCode));
    auto decoding = decodeReply(response->body, "Reply", &organizationOf);
    co_return co_await decoding;
}

} // namespace oz
