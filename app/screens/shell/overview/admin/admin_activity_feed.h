#pragma once
// The admin dashboard's recent activity: the first eight entries, each a dot (blue for a
// printer's, indigo otherwise), its description in up to two lines, the task and printer it
// names, and how long ago it happened.
#include "core/models/dashboard/admin_overview.h"
#include "screens/shell/overview/admin/admin_panel.h"

#include <vector>

namespace oz {

struct AdminActivityRowLook {
    QRgb dot = 0; // light value
    QString description;
    QString subject; // "Task · Printer", either alone, or empty
    QString ago;
};

inline constexpr std::size_t kAdminActivityRows = 8;

[[nodiscard]] AdminActivityRowLook adminActivityRowLook(const ActivityFeedItem &item);

[[nodiscard]] AdminPanel::Empty adminActivityEmpty();
void showAdminActivity(AdminPanel &panel, const std::vector<ActivityFeedItem> &items);

} // namespace oz
