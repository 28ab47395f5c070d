/*
 * Turns each invitation action into one HTTP request and judges it by its exact status code before
 * any body is decoded. Replies with content wrap it in "data", as a list or as a single
 * invitation, and decodeReply runs the matching decoder. A refused status differs in kind: sending
 * and cancelling throw a plain runtime_error with a fixed text, while the two list reads and
 * accepting throw GeneralError.
 */
#include "core/repositories/invitation_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/api/api_requests.h"
#include "core/repositories/general_error.h"
#include "core/repositories/placeholder_body.h"
#include "core/repositories/reply_text.h"
#include "core/wire/decode_list_of.h"
#include "core/wire/json_reader.h"

#include <QDebug>

#include <stdexcept>

namespace oz {
namespace {

const QString kInvitationsPath = QStringLiteral("/invitations");

std::vector<Invitation> invitationsOf(const tk::JsonNode &reply)
{
    const tk::JsonNode data = JsonReader(reply, "InvitationList").required<tk::JsonNode>("data");
    return decodeListOf(data, "InvitationList", "data", &Invitation::fromJson);
}

Invitation invitationOf(const tk::JsonNode &reply)
{
    return JsonReader(reply, "InvitationReply").decodeWith("data", &Invitation::fromJson);
}

} // namespace

QCoro::Task<InvitationResponse> InvitationRepository::sendInvitation(QString email, QString role) const
{
    tk::Json body = tk::Json::object();
    body["email"] = email.toStdString();
    body["role"] = role.toStdString();
    const HttpResponse response = co_await apiPost(kInvitationsPath, std::move(body));
    qDebug().noquote() << "response received:" << response.statusCode;
    // Both codes go on to the same decoder, so a 208 needs its invitation under "data" just as a
    // 201 does.
    if (response.statusCode != 201 && response.statusCode != 208)
        throw std::runtime_error("Error sending Invitations");
    auto decoding = decodeReply(response.body, "Reply", &invitationOf);
    Invitation invitation = co_await decoding;
    // Only 201 and 208 get this far, so anything but 201 means already pending.
    co_return InvitationResponse{
        .data = std::move(invitation),
        .status = response.statusCode == 201 ? InvitationSendStatus::success : InvitationSendStatus::alreadyPending,
    };
}

QCoro::Task<> InvitationRepository::cancelInvitation(QString invitationId) const
{
    const HttpResponse response = co_await ApiClient::http().deleteRequest(kInvitationsPath + QLatin1Char('/') + pathSegment(invitationId));
    // The body goes to the debug output before the status check, so a refused cancellation leaves
    // its reply there while the thrown text stays fixed.
    qDebug().noquote() << "cancel inv STATUS " + QString::number(response.statusCode) + QStringLiteral(",\n") + response.body;
    if (response.statusCode != 200)
        throw std::runtime_error("Error Cancelling Invitation");
}

QCoro::Task<std::vector<Invitation>> InvitationRepository::getOrganizationInvitations() const
{
    const HttpResponse response = co_await ApiClient::http().get(kInvitationsPath + QStringLiteral("/organization"));
    if (response.statusCode != 200)
        throw GeneralError(QStringLiteral("Error getting invitations for organization"));
    auto decoding = decodeReply(response.body, "Reply", &invitationsOf);
    co_return co_await decoding;
}

QCoro::Task<std::vector<Invitation>> InvitationRepository::getMyInvitations() const
{
    const HttpResponse response = co_await ApiClient::http().get(kInvitationsPath + QStringLiteral("/me"));
    // The fixed text is a fallback, handed to messageOfReply along with the body; the organization
    // list throws its fixed text without reading the body.
    if (response.statusCode != 200)
        throw GeneralError(messageOfReply(response.body, QStringLiteral("Error getting your invitations")));
    auto decoding = decodeReply(response.body, "Reply", &invitationsOf);
    co_return co_await decoding;
}

QCoro::Task<> InvitationRepository::acceptInvitation(QString token) const
{
    // The token travels in the path as one segment, and the POST body is only a placeholder.
    const HttpResponse response =
        co_await apiPost(kInvitationsPath + QStringLiteral("/accept/") + pathSegment(token), placeholderBody());
    if (response.statusCode != 200)
        throw GeneralError(messageOfBody(response.body, QStringLiteral("Failed to accept invitation")));
}

} // namespace oz
