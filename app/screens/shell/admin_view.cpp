/*
 * Turns a workspace view into its written name by using the enumerator's value as an index, so the
 * table must keep the enum's order and length.
 */
#include "screens/shell/admin_view.h"

#include <array>

namespace oz {

QString adminViewName(AdminView view)
{
    static constexpr std::array<const char *, 13> kNames{"overview",  "inbox",   "list",     "projects",  "printers",
                                                         "employees", "receptionist", "team", "clients", "settings",
                                                         "inventory", "reports", "planning"};
    return QString::fromLatin1(kNames[static_cast<size_t>(view)]);
}

} // namespace oz
