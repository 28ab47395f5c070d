#pragma once
// The admin dashboard's top clients: the first six the server names, with their active
// projects.
#include "core/models/dashboard/admin_overview.h"
#include "screens/shell/overview/admin/admin_panel.h"

#include <vector>

namespace oz {

struct AdminClientRowLook {
    QString name;
    QString active; // "3 active"
};

inline constexpr std::size_t kAdminClientRows = 6;

[[nodiscard]] std::vector<AdminClientRowLook> adminClientLooks(const std::vector<ClientSummary> &clients);

[[nodiscard]] AdminPanel::Empty adminClientsEmpty();
void showAdminClients(AdminPanel &panel, const std::vector<ClientSummary> &clients);

} // namespace oz
