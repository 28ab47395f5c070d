#pragma once
// The accounting pages' button: the kit's RoleButton in the books' look (acButtonStyle), in
// four roles: primary, secondary, destructive (the books' danger: red on the surface) and
// ghost, and two of icon buttons: outlined (the page header's framed back button) and quiet (a
// row's or a dialog's icon without a frame, shaded under the pointer). A page hands it a callback to make it work (none: disabled, at 45 % opacity), marks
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
// A look of the books' own buttons of other sizes and paints (the phone's, a field's icons): the
// books' motion, spinner and focus ring with those sizes and paints.
[[nodiscard]] ButtonStyle acButtonStyleWith(ButtonMetrics (*metrics)(ButtonRole, ButtonSize),
                                            ButtonLook (*look)(ButtonRole, ButtonStyle::State));

// A button in the books' look, disabled while it has no callback.
[[nodiscard]] RoleButton *acButton(const QString &label, ButtonRole role, std::function<void()> onPressed = {},
                                   QWidget *parent = nullptr);

// A 34-point framed square holding one icon, its tooltip its name: the page header's back button.
[[nodiscard]] RoleButton *acSquareIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap,
                                             QWidget *parent = nullptr);
// A 28-point icon without a frame, shaded under the pointer: a dialog's close cross, a row's remove.
[[nodiscard]] RoleButton *acCompactIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap,
                                              QWidget *parent = nullptr);
// An icon button whose meaning flips, such as a marker that is on or off: its icon and the
// tooltip that names it.
void setIconAndName(RoleButton *button, AcIcon icon, const QString &tooltip);

} // namespace oz::accounting
