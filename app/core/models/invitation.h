#pragma once
// An invitation to join an organization, sent to an e-mail address with a role.
#include "core/wire/date_time.h"
#include "enums/invitation_status.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct Invitation final {
    [[nodiscard]] static Invitation fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    QString id;
    QString email;
    InvitationStatus status = InvitationStatus::pending;
    std::optional<QString> role;
    std::optional<DateTime> expiresAt;
    std::optional<QString> organizationId;
    QString organizationName;
    QString token;

    friend bool operator==(const Invitation &, const Invitation &) = default;
};

} // namespace oz
