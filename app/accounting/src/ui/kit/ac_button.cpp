/*
 * Supplies the sizes, colours and timing that make the shared RoleButton look like the books'
 * button, and the helpers that build such buttons. The style is a set of function pointers, so
 * sizes and colours are worked out when a function is called, not when the style is made. Each
 * builder here goes through acButton, which attaches the one shared style; the icon builders then
 * add their size, icon and name.
 */
#include "accounting/src/ui/kit/ac_button.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <chrono>

namespace oz::accounting {
namespace {

constexpr std::chrono::milliseconds kButtonMotion(120);
constexpr int kSpinnerSide = 13;
constexpr qreal kSpinnerStroke = 1.8;

// Works on its own copy of the colour, so the caller's colour keeps its alpha.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

bool isIconRole(ButtonRole role)
{
    return role == ButtonRole::outlined || role == ButtonRole::quiet;
}

// Regular and compact (the small size); the kit's larger sizes are the regular one here. The
// icon roles are squares round a 16-point icon.
ButtonMetrics metricsOf(ButtonRole role, ButtonSize size)
{
    // Any size other than small counts as regular. A small secondary button is 28 high with
    // 12-point type, a regular one 34 high with 13-point type.
    const bool compact = size == ButtonSize::small;
    const int weight = role == ButtonRole::primary ? 700 : 600;
    const QFont font = type::ac::font(compact ? 12 : 13, weight);
    // The side paddings fit the square: 6 + 16 + 6 = 28 when compact, and 9 + 16 + 9 = 34 when
    // regular.
    if (isIconRole(role))
        return compact ? ButtonMetrics{28, radius::ac::kControl, space::k6, 16, 5, font} : ButtonMetrics{34, radius::ac::kButton, 9, 16, 7, font};
    return compact ? ButtonMetrics{28, radius::ac::kButton, space::k10, 14, 5, font}
                   : ButtonMetrics{34, radius::ac::kButton, space::k14, 15, 7, font};
}

QColor focusRing()
{
    return withAlpha(AcColors::blue(), 0.45);
}

} // namespace

ButtonLook acButtonLook(ButtonRole role, ButtonStyle::State state)
{
    // Hover counts only while the button is enabled, so a disabled button under the pointer keeps
    // its resting colours.
    const bool lit = state.enabled && state.hovered;
    ButtonLook look;
    switch (role) {
    case ButtonRole::primary:
        look.fill = lit ? AcColors::blueHover() : AcColors::blue();
        look.ink = Qt::white;
        look.frame = look.fill;
        // A disabled primary button casts no shadow. Under the pointer the shadow grows from 4 to
        // 8 and its alpha from 0.16 to 0.28.
        if (state.enabled)
            look.shadow = DropShadow{withAlpha(AcColors::blue(), lit ? 0.28 : 0.16), lit ? 8.0 : 4.0, {0, 1.5}};
        break;
    case ButtonRole::outlined:
        look.fill = lit ? AcColors::slate50() : AcColors::surface();
        look.ink = AcColors::slate500();
        look.frame = AcColors::line();
        break;
    case ButtonRole::quiet:
        look.fill = lit ? AcColors::slate100() : QColor(Qt::transparent);
        look.ink = AcColors::slate500();
        look.frame = Qt::transparent;
        break;
    case ButtonRole::secondary:
        look.fill = lit ? AcColors::slate50() : AcColors::surface();
        look.ink = AcColors::ink3();
        look.frame = lit ? AcColors::lineStrong() : AcColors::line();
        // Faint, and kept when disabled: the button still stands on the page.
        look.shadow = DropShadow{AcColors::pick(colours::ac::kButtonShadow), 2, {0, 1}};
        break;
    case ButtonRole::destructive:
        look.fill = lit ? AcColors::red50() : AcColors::surface();
        look.ink = AcColors::red700();
        look.frame = lit ? AcColors::red() : AcColors::dangerLine();
        break;
    // These three roles look alike: blue text with neither fill nor frame until the pointer lights
    // them.
    case ButtonRole::ghost:
    case ButtonRole::tonal:
    case ButtonRole::text:
        look.fill = lit ? AcColors::blue50() : QColor(Qt::transparent);
        look.ink = AcColors::blue();
        look.frame = Qt::transparent;
        break;
    }
    // Set after the switch because it depends on the ink chosen there. Only the secondary role
    // gives its icon a colour other than its text's.
    look.iconInk = role == ButtonRole::secondary ? AcColors::slate500() : look.ink;
    return look;
}

const ButtonStyle &acButtonStyle()
{
    // One instance for the whole program, made on first use. Buttons are handed its address, so it
    // has to outlive them and cannot be a local made per call.
    static const ButtonStyle style{
        .metrics = &metricsOf,
        .look = &acButtonLook,
        .focusRing = &focusRing,
        .spinnerSide = kSpinnerSide,
        .spinnerStroke = kSpinnerStroke,
        .motion = kButtonMotion,
    };
    return style;
}

ButtonStyle acButtonStyleWith(ButtonMetrics (*metrics)(ButtonRole, ButtonSize), ButtonLook (*look)(ButtonRole, ButtonStyle::State))
{
    // Changes a copy, so the shared style and the buttons using it are untouched. Both pointers
    // replace the books' own, so the caller has to supply functions that cover each role it uses.
    ButtonStyle style = acButtonStyle();
    style.metrics = metrics;
    style.look = look;
    return style;
}

RoleButton *acButton(const QString &label, ButtonRole role, std::function<void()> onPressed, QWidget *parent)
{
    auto *button = new RoleButton(QString(), label, role, ScreenTheme::current(), parent);
    button->setStyle(&acButtonStyle());
    // The look function changes little for a disabled button, dropping only the hover colours and
    // the primary shadow, so the dimming is what shows the state.
    button->setDisabledLook(DisabledLook::dimmed);
    button->setOnPressed(std::move(onPressed));
    return button;
}

// The tooltip doubles as the accessible name because an icon button has an empty label. Setting
// all three together keeps a flipped button's name in step with its icon.
void setIconAndName(RoleButton *button, AcIcon icon, const QString &tooltip)
{
    button->setKitIcon(acKitIcon(icon));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
}

namespace {

// Compact means the quiet role at the small size, a 28 square; otherwise it is the outlined role
// at the size the button starts with.
RoleButton *iconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, bool compact, QWidget *parent)
{
    RoleButton *button = acButton(QString(), compact ? ButtonRole::quiet : ButtonRole::outlined, std::move(onTap), parent);
    button->setObjectName(QStringLiteral("acSquareIconButton"));
    if (compact)
        button->setButtonSize(ButtonSize::small);
    setIconAndName(button, icon, tooltip);
    return button;
}

} // namespace

RoleButton *acSquareIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, QWidget *parent)
{
    return iconButton(icon, tooltip, std::move(onTap), false, parent);
}

RoleButton *acCompactIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, QWidget *parent)
{
    return iconButton(icon, tooltip, std::move(onTap), true, parent);
}

} // namespace oz::accounting
