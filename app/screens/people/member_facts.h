#pragma once
// What the two detail views of a member (the panel and the phone page) say about its access:
// the role, the join date and the open tasks, each with its icon, caption, value and colour,
// and the e-mail row of its contact group.
#include "components/app_icon.h"
#include "core/models/member.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace oz::people {

struct MemberFact {
    AppIcon icon;
    QString caption;
    QString value;
    std::optional<QRgb> iconColour;
    bool copyable = false;
};

[[nodiscard]] MemberFact memberEmailFact(const Member &member);
// The role, "Joined" and "Assigned tasks", in that order.
[[nodiscard]] std::vector<MemberFact> memberAccessFacts(const Member &member);

} // namespace oz::people
