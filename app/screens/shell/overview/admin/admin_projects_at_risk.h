#pragma once
// The admin dashboard's projects at risk: the first eight the server flags, each with its due
// chip, tasks done and progress; a project past its due moment is marked red.
#include "core/models/dashboard/admin_overview.h"
#include "screens/shell/overview/admin/admin_panel.h"

#include <vector>

namespace oz {

struct AdminRiskRowLook {
    QString name;
    QString clientName;
    QString due; // "5 Mar", empty without a due date
    bool overdue = false;
    QString tasks; // "3/10"
    qreal fraction = 0;
    QString percent; // "30%"
};

inline constexpr std::size_t kAdminRiskRows = 8;

[[nodiscard]] AdminRiskRowLook adminRiskRowLook(const ProjectRiskSummary &project);

[[nodiscard]] AdminPanel::Empty adminRisksEmpty();
void showAdminRisks(AdminPanel &panel, const std::vector<ProjectRiskSummary> &projects);

} // namespace oz
