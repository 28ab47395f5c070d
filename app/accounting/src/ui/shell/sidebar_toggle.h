#pragma once
// The navigation pane's toggle: a 30 × 30 icon button on the dark pane with a double chevron,
// pointing right on the collapsed pane ("Expand sidebar") and left on the expanded one
// ("Collapse sidebar"). It brightens under the pointer and, on the expanded pane while the
// collapse hint is up, glows: lit, framed in blue.
#include "components/role_button.h"

#include <functional>

namespace oz::accounting {

[[nodiscard]] RoleButton *sidebarToggle(bool collapsedPane, std::function<void()> onTap, QWidget *parent = nullptr);

void setSidebarToggleGlowing(RoleButton *toggle, bool glowing);

} // namespace oz::accounting
