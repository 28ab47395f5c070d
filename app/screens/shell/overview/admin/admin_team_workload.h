#pragma once
// The admin dashboard's team workload: the six members with the most open tasks, each with an
// avatar in their colour and a bar against the busiest member.
#include "core/models/dashboard/admin_overview.h"
#include "screens/shell/overview/admin/admin_panel.h"

#include <optional>
#include <vector>

namespace oz {

struct AdminWorkloadRowLook {
    QString name;
    QRgb colour = 0; // the member's, or indigo
    qreal fraction = 0;
    QString count;
};

inline constexpr std::size_t kAdminWorkloadRows = 6;

// A colour text as the server sends it: "#" and six hex digits (opaque) or eight (with alpha);
// none for no text or one that is not hexadecimal.
[[nodiscard]] std::optional<QRgb> adminParseColor(const std::optional<QString> &text);
// The first rows, busiest first (the server's order among equals), each bar against the
// busiest count, at least 1.
[[nodiscard]] std::vector<AdminWorkloadRowLook> adminWorkloadLooks(const AdminTeam &team);

[[nodiscard]] AdminPanel::Empty adminWorkloadEmpty();
void showAdminWorkload(AdminPanel &panel, const AdminTeam &team);

} // namespace oz
