/*
 * Styles a shared RoleButton as the bar's main button and pours content into it. One function
 * makes the button, disabled and without a label; the other is then called for each new content.
 * The look is worked out from the button's state when asked for, with the content's colour
 * arriving there as the accent.
 */
#include "screens/task_panel/action_primary_button.h"

#include "components/form_kit/colour_transition.h"
#include "components/focus_rings.h"
#include "core/theme/theme_tokens.h"

#include <chrono>

namespace oz {
namespace {

constexpr int kPrimaryIcon = 16;
constexpr int kPrimarySpinner = 15;
constexpr qreal kPrimarySpinnerStroke = 2;
// The room of the coloured shadow: a point at the sides and above, two below.
constexpr qreal kShadowRoom = 1;
constexpr qreal kShadowRoomBelow = 2;

// `colour` moved `share` of the way towards black.
QColor darkened(const QColor &colour, qreal share)
{
    return mixedColour(colour, QColor(0, 0, 0, colour.alpha()), share);
}

ButtonMetrics primaryMetrics(ButtonRole, ButtonSize)
{
    return {kActionButtonHeight, radius::k8, space::k16, kPrimaryIcon, space::k8, type::buttonSmall()};
}

// Busy is tested before disabled, so a working button keeps its own ground even if it also counts
// as disabled. Neither of the two casts a shadow. Pressed is tested before hovered, because a
// pressed button is normally under the pointer as well: it darkens by 18 %, not 10 %.
ButtonLook primaryLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    if (state.busy) {
        look.fill = state.theme(colours::kSurfaceMuted);
    } else if (!state.enabled) {
        look.fill = state.theme(colours::kBorder);
    } else {
        const QColor base = state.theme(state.accent.value_or(colours::kPrimary));
        look.fill = state.pressed ? darkened(base, 0.18) : state.hovered ? darkened(base, 0.10) : base;
        const bool strong = state.hovered || state.pressed;
        look.fillShadow = FillShadow{.opacity = strong ? 0.40 : 0.25, .offset = QPointF(0, strong ? 3 : 2), .blur = strong ? 8.0 : 5.0};
    }
    look.ink = state.enabled ? QColor::fromRgba(colours::kOnPrimary) : state.theme(colours::kInkFaint);
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &primaryStyle()
{
    // The button is given the address of this style, so it is static and outlives the call that
    // made the button.
    static const ButtonStyle style{
        .metrics = &primaryMetrics,
        .look = &primaryLook,
        .focusRing = &focusRingOnFill,
        .spinnerSide = kPrimarySpinner,
        .spinnerStroke = kPrimarySpinnerStroke,
        .motion = std::chrono::milliseconds(120),
        .bodyInset = QMarginsF(kShadowRoom, kShadowRoom, kShadowRoom, kShadowRoomBelow),
        .busyCursor = Qt::WaitCursor,
        .disabledCursor = Qt::ForbiddenCursor,
    };
    return style;
}

} // namespace

RoleButton *actionPrimaryButton(ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(QStringLiteral("stagePrimaryButton"), QString(), ButtonRole::primary, std::move(theme), parent);
    button->setStyle(&primaryStyle());
    button->setFullWidth(true);
    // A narrow bar cuts the label rather than the note beside it.
    button->setMinimumWidth(2 * space::k16 + kPrimaryIcon);
    button->setEnabled(false);
    return button;
}

void showPrimaryAction(RoleButton *button, const PrimaryActionContent &content)
{
    button->setLabel(content.label);
    button->setKitIcon(panelKitIcon(content.icon));
    button->setAccent(content.colour);
    // Busy is cleared before the enabled state is set, or the isBusy test below would skip it and
    // lose the new value. Going from idle to busy, the content's enabled value is applied first
    // and busy last; a second busy content in a row leaves the enabled state alone.
    if (!content.busy)
        button->setBusy(false);
    // A busy button is given back its enabled state when the work is done.
    if (!button->isBusy())
        button->setEnabled(content.enabled);
    button->setBusy(content.busy);
}

} // namespace oz
