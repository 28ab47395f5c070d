#pragma once
// The square 30-point icon button at the end of the inbox header: transparent with a grey icon
// at rest, light grey with a dark icon under the pointer, easing between the two over 120 ms.
// The inbox keeps its colours in both looks.
#include "components/role_button.h"

namespace oz {

inline constexpr int kInboxHeaderButtonSide = 30;

// `icon` is a line drawing (components/dashboard/dash_icons.h).
[[nodiscard]] RoleButton *inboxHeaderButton(const char *icon, const QString &tooltip, QWidget *parent = nullptr);

} // namespace oz
