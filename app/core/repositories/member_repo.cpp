/*
 * Reads the organization's members and changes a member's role over the REST client. Both reads
 * share requireMembersReply, so they fail with the same texts, and only a 200 body reaches a
 * decoder. The role change has its own check and builds its error text from the reply. Every
 * refused status is thrown as a GeneralError.
 */
#include "core/repositories/member_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/repositories/general_error.h"
#include "core/repositories/reply_text.h"
#include "core/wire/decode_list_of.h"
#include "core/wire/json_reader.h"

namespace oz {
namespace {

const QString kMembersPath = QStringLiteral("/organizations/members");

QString memberPath(const QString &memberId)
{
    return kMembersPath + QLatin1Char('/') + pathSegment(memberId);
}

// The reply of a member read; any status but 200 fails.
const HttpResponse &requireMembersReply(const HttpResponse &response)
{
    // 401 is tested first because the general check below would also catch it and report "Failed
    // to fetch organization members: 401" instead.
    if (response.statusCode == 401)
        throw GeneralError(QStringLiteral("Organization context required"));
    // The text is shared, so a 404 for a single member also reads "Failed to fetch organization
    // members: 404".
    if (response.statusCode != 200)
        throw GeneralError(QStringLiteral("Failed to fetch organization members: %1").arg(response.statusCode));
    return response;
}

std::vector<Member> membersOf(const tk::JsonNode &reply)
{
    const tk::JsonNode members = JsonReader(reply, "MemberList").required<tk::JsonNode>("members");
    return decodeListOf(members, "MemberList", "members", &Member::fromJson);
}

Member memberOf(const tk::JsonNode &reply)
{
    return JsonReader(reply, "MemberReply").decodeWith("member", &Member::fromJson);
}

} // namespace

QCoro::Task<std::vector<Member>> MemberRepo::getOrganizationMembers() const
{
    const HttpResponse response = co_await ApiClient::http().get(kMembersPath);
    auto decoding = decodeReply(requireMembersReply(response).body, "Reply", &membersOf);
    co_return co_await decoding;
}

QCoro::Task<Member> MemberRepo::getMemberById(QString memberId) const
{
    const HttpResponse response = co_await ApiClient::http().get(memberPath(memberId));
    auto decoding = decodeReply(requireMembersReply(response).body, "Reply", &memberOf);
    co_return co_await decoding;
}

QCoro::Task<> MemberRepo::updateMemberRole(QString memberId, QString role) const
{
    tk::Json body = tk::Json::object();
    body["role"] = role.toStdString();
    // The role has its own path, "/organizations/members/<id>/role". The body of a 200 reply is
    // not decoded, so a caller that needs the changed member has to read it again.
    const HttpResponse response = co_await ApiClient::http().put(memberPath(memberId) + QStringLiteral("/role"), std::move(body));
    if (response.statusCode != 200)
        throw GeneralError(messageOfBody(response.body, QStringLiteral("Failed to change the member's role")));
}

} // namespace oz
