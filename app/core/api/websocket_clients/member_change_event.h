#pragma once
// A realtime change of an organization member, pushed on "/members". Immutable.
#include "core/api/websocket_clients/member_change_type.h"
#include "core/models/member.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct MemberChangeEvent final {
    // Throws DecodeError; "timestamp", "changes" and "changedBy" are checked, not kept.
    [[nodiscard]] static MemberChangeEvent fromJson(const tk::JsonNode &json);

    MemberChangeType type = MemberChangeType::updated;
    QString memberId;
    std::optional<Member> member;
};

} // namespace oz
