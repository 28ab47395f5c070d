#pragma once
// The books' small icon buttons, as the kit's button: one icon, its tooltip its name, no label.
//
//   auto *clear = acInlineIconButton(AcIcon::close, QStringLiteral("Clear"), [this] { clear(); });
//   auto *back = acDarkIconButton(AcIcon::arrowLeft, QStringLiteral("Back"), {.iconSide = 18}, [this] { leave(); });
#include "accounting/src/ui/kit/ac_icon.h"
#include "components/role_button.h"

#include <functional>
#include <optional>

namespace oz::accounting {

// A round icon inside a field's outline: the clear cross and the calendar of the date and picker
// fields, a chip's remove. The icon is slate; the pointer shades a round area around it. It
// takes no keyboard focus, so Tab moves from field to field. `iconSide` points of icon with
// `padding` round it.
[[nodiscard]] RoleButton *acInlineIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap,
                                             int iconSide = 15, int padding = 3, QWidget *parent = nullptr);

// How an icon on the module's dark surfaces stands: its side and the strength of its white, at
// rest and under the pointer (none: as at rest).
struct AcDarkIconLook {
    int iconSide = 16;
    qreal iconOpacity = 0.85;
    std::optional<qreal> hoverOpacity = std::nullopt;
};

// A 30-point icon button on the module's dark surfaces (the setup bar, the sidebar and its
// hint): the icon in white, a faint white ground under the pointer or the keyboard's focus.
[[nodiscard]] RoleButton *acDarkIconButton(AcIcon icon, const QString &tooltip, AcDarkIconLook look,
                                           std::function<void()> onTap, QWidget *parent = nullptr);

// The colours of such a button: transparent at rest, `ground` white under the pointer.
[[nodiscard]] ButtonColours acDarkIconColours(AcDarkIconLook look, qreal ground = 0.08);

} // namespace oz::accounting
