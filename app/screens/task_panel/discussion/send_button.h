#pragma once
// The compose bar's 38-point send button: a white paper plane on the primary blue (darker
// under the pointer) when there is something to send, a grey plane on a light grey with the
// forbidden cursor otherwise, and a small white spinner in place of the plane while a post is
// out. Only an enabled button that is not sending reports a click.
#include "components/role_button.h"

namespace oz {

inline constexpr int kSendButtonSide = 38;

[[nodiscard]] RoleButton *discussionSendButton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

// `hasText`: the field holds more than blanks; `sending`: a post is in flight (the button is busy).
void showSendState(RoleButton *button, bool hasText, bool sending);

} // namespace oz
