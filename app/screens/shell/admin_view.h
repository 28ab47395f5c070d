#pragma once
// The workspace views of the admin desktop shell, and the title of each one's screen.
#include <QString>

namespace oz {

enum class AdminView { overview, inbox, list, projects, printers, employees, receptionist, team, clients, settings, inventory, reports, planning };

// The view's name as written: "overview", "receptionist".
[[nodiscard]] QString adminViewName(AdminView view);

} // namespace oz
