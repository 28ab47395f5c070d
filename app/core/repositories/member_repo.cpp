#include "core/repositories/member_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/repositories/general_error.h"
#include "core/repositories/reply_text.h"
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"

namespace oz {
namespace {

const QString kMembersPath = QStringLiteral("/organizations/members");

QString memberPath(const QString &memberId)
{
    return kMembersPath + QLatin1Char('/') + pathSegment(memberId);
}

// The reply of a member read; any status but 200 fails.
tk::Json requireMembersReply(const HttpResponse &response)
{
    if (response.statusCode == 401)
        throw GeneralError(QStringLiteral("Organization context required"));
    if (response.statusCode != 200)
        throw GeneralError(QStringLiteral("Failed to fetch organization members: %1").arg(response.statusCode));
    return replyJson(response.body);
}

} // namespace

QCoro::Task<std::vector<Member>> MemberRepo::getOrganizationMembers() const
{
    const HttpResponse response = co_await ApiClient::http().get(kMembersPath);
    const tk::Json members = JsonReader(requireMembersReply(response), "MemberList").required<tk::Json>("members");
    if (!members.is_array())
        throw DecodeError("MemberList", "members", "is not a list");
    std::vector<Member> list;
    list.reserve(members.size());
    for (const tk::Json &element : members)
        list.push_back(Member::fromJson(element));
    co_return list;
}

QCoro::Task<Member> MemberRepo::getMemberById(QString memberId) const
{
    const HttpResponse response = co_await ApiClient::http().get(memberPath(memberId));
    co_return JsonReader(requireMembersReply(response), "MemberReply").decodeWith("member", &Member::fromJson);
}

QCoro::Task<> MemberRepo::updateMemberRole(QString memberId, QString role) const
{
    tk::Json body = tk::Json::object();
    body["role"] = role.toStdString();
    const HttpResponse response = co_await ApiClient::http().put(memberPath(memberId) + QStringLiteral("/role"), std::move(body));
    if (response.statusCode != 200)
        throw GeneralError(messageOfBody(response.body, QStringLiteral("Failed to change the member's role")));
}

} // namespace oz
