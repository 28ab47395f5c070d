#pragma once
// The people pages' main action: the white icon and label on the blue. A compact one is 32 high
// and as wide as its content; a full one 36 high and as wide as its place. A disabled one keeps
// its blue at 40 % and takes no tap.
#include "components/app_icon.h"
#include "components/role_button.h"
#include "components/screen_theme.h"

#include <functional>

namespace oz::people {

struct PrimaryButtonParams {
    QString objectName;
    AppIcon icon;
    QString label;
    std::function<void()> onTap;
    bool disabled = false;
    bool compact = false;
};

[[nodiscard]] RoleButton *primaryButton(PrimaryButtonParams params, const ScreenTheme &theme, QWidget *parent = nullptr);

} // namespace oz::people
