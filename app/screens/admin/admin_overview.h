#pragma once
// The overview of the administrator dashboard, built from the held lists at every rebuild: the
// key figures, production health, projects, the printer fleet, today's schedule and the team.
// Only the links act, through the callbacks.
#include "components/screen_theme.h"
#include "screens/admin/admin_dashboard_rules.h"

#include <QDate>
#include <QWidget>

#include <functional>

namespace oz {

struct AdminOverviewLinks {
    std::function<void()> viewTasks;
    std::function<void()> viewAllPrinters;
    std::function<void()> fullSchedule;
    std::function<void()> manageInvites;
    std::function<void()> newProject;
    std::function<void(const QString &projectId)> openProject;
};

struct AdminOverviewValues {
    AdminDashboardLists lists;
    const std::vector<TaskRow> &todaysSchedule;
    QDate today;
};

[[nodiscard]] QWidget *buildAdminOverview(const AdminOverviewValues &values, const AdminOverviewLinks &links, const ScreenTheme &theme);

} // namespace oz
