#pragma once
// The accounting pages' button: the kit's RoleButton in the books' look (acButtonStyle), in
// four roles: primary, secondary, destructive (the books' danger: red on the surface) and
// ghost. A page hands it a callback to make it work (none: disabled, at 45 % opacity), marks
// it busy while its action runs (a spinner in place of the icon, full opacity, no clicks), and
// makes it compact (ButtonSize::small) inside panels and grids. Its look is the pure
// acButtonLook, so a test reads what it paints without comparing pixels.
//
//   auto *save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] { save(); });
//   save->setBusy(true);                       // while the save runs
#include "accounting/src/ui/kit/ac_icon.h"
#include "components/role_button.h"

#include <functional>

namespace oz::accounting {

// What the books' button paints in a role and state; its opacity is the button's.
[[nodiscard]] ButtonLook acButtonLook(ButtonRole role, ButtonStyle::State state);

// The books' look of the kit's button.
[[nodiscard]] const ButtonStyle &acButtonStyle();

// A button in the books' look, disabled while it has no callback.
[[nodiscard]] RoleButton *acButton(const QString &label, ButtonRole role, std::function<void()> onPressed = {},
                                   QWidget *parent = nullptr);

} // namespace oz::accounting
