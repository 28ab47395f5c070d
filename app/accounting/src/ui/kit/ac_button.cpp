#include "accounting/src/ui/kit/ac_button.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/accounting_tokens.h"

#include <chrono>

namespace oz::accounting {
namespace {

constexpr std::chrono::milliseconds kButtonMotion(120);
constexpr int kSpinnerSide = 13;
constexpr qreal kSpinnerStroke = 1.8;

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// Regular and compact (the small size); the kit's larger sizes are the regular one here.
ButtonMetrics metricsOf(ButtonRole role, ButtonSize size)
{
    const int weight = role == ButtonRole::primary ? 700 : 600;
    if (size == ButtonSize::small)
        return {28, radius::ac::kButton, 10, 14, 5, type::ac::font(12, weight)};
    return {34, radius::ac::kButton, 14, 15, 7, type::ac::font(13, weight)};
}

QColor focusRing()
{
    return withAlpha(AcColors::blue(), 0.45);
}

} // namespace

ButtonLook acButtonLook(ButtonRole role, ButtonStyle::State state)
{
    const bool lit = state.enabled && state.hovered;
    ButtonLook look;
    switch (role) {
    case ButtonRole::primary:
        look.fill = lit ? AcColors::blueHover() : AcColors::blue();
        look.ink = Qt::white;
        look.frame = look.fill;
        if (state.enabled)
            look.shadow = DropShadow{withAlpha(AcColors::blue(), lit ? 0.28 : 0.16), lit ? 8.0 : 4.0, {0, 1.5}};
        break;
    case ButtonRole::secondary:
    case ButtonRole::outlined:
    case ButtonRole::quiet:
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
    case ButtonRole::ghost:
    case ButtonRole::tonal:
    case ButtonRole::text:
        look.fill = lit ? AcColors::blue50() : QColor(Qt::transparent);
        look.ink = AcColors::blue();
        look.frame = Qt::transparent;
        break;
    }
    const bool quietIcon = role == ButtonRole::secondary || role == ButtonRole::outlined || role == ButtonRole::quiet;
    look.iconInk = quietIcon ? AcColors::slate500() : look.ink;
    return look;
}

const ButtonStyle &acButtonStyle()
{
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

RoleButton *acButton(const QString &label, ButtonRole role, std::function<void()> onPressed, QWidget *parent)
{
    auto *button = new RoleButton(QString(), label, role, ScreenTheme::current(), parent);
    button->setStyle(&acButtonStyle());
    button->setDisabledLook(DisabledLook::dimmed);
    button->setOnPressed(std::move(onPressed));
    return button;
}

} // namespace oz::accounting
