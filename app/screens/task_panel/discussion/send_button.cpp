/*
 * Dresses a RoleButton as the compose bar's send button. One shared style supplies its size,
 * colours and spinner, and a painter function draws the plane as its icon. The button is built
 * with nothing to send; after that showSendState moves it between disabled, ready and busy.
 */
#include "screens/task_panel/discussion/send_button.h"

#include "components/focus_rings.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

constexpr int kPlaneSide = 18;
constexpr int kSendSpinnerSide = 16;
constexpr qreal kSendSpinnerStroke = 2;

// A paper plane pointing right, filled, on a 24-point grid.
void paintSendPlane(QPainter &painter, int, const QRectF &bounds, const QColor &colour)
{
    QPainterPath plane;
    plane.moveTo(3, 3.5);
    plane.lineTo(21, 12);
    plane.lineTo(3, 20.5);
    plane.lineTo(6, 12);
    plane.closeSubpath();
    painter.save();
    // The translation comes before the scale so that the corner's offset is not scaled itself. At
    // 18 points the scale is 0.75, which puts the tip (21 on the grid) 15.75 from the left edge.
    painter.translate(bounds.topLeft());
    painter.scale(bounds.width() / 24.0, bounds.height() / 24.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(plane);
    painter.restore();
}

ButtonMetrics sendMetrics(ButtonRole, ButtonSize)
{
    return {kSendButtonSide, radius::k8, 0, kPlaneSide, 0, QFont()};
}

ButtonLook sendLook(ButtonRole, ButtonStyle::State state)
{
    // Busy counts as live even when the button is disabled, so the spinner turns on the primary
    // fill and not on the grey.
    const bool live = state.enabled || state.busy;
    ButtonLook look;
    look.fill = !live ? state.theme(colours::kSurfaceMuted) : state.theme(state.hovered ? colours::kPrimaryHover : colours::kPrimary);
    look.ink = live ? QColor::fromRgba(colours::kOnPrimary) : state.theme(colours::kInkFaint);
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &sendStyle()
{
    // Static because the button is handed its address: one style serves every send button.
    static const ButtonStyle style{
        .metrics = &sendMetrics,
        .look = &sendLook,
        .focusRing = &focusRingOnFill,
        .spinnerSide = kSendSpinnerSide,
        .spinnerStroke = kSendSpinnerStroke,
        .motion = std::chrono::milliseconds(0),
        // A disabled widget still shows its cursor: the forbidden one says why nothing happens.
        .busyCursor = Qt::ForbiddenCursor,
        .disabledCursor = Qt::ForbiddenCursor,
    };
    return style;
}

} // namespace

RoleButton *discussionSendButton(ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(QStringLiteral("sendButton"), QString(), ButtonRole::primary, std::move(theme), parent);
    button->setStyle(&sendStyle());
    button->setKitIcon(ModuleIcon{.id = 0, .paint = &paintSendPlane});
    button->setAccessibleName(QStringLiteral("Send"));
    button->setFixedSize(kSendButtonSide, kSendButtonSide);
    button->setFocusPolicy(Qt::TabFocus);
    showSendState(button, false, false);
    return button;
}

void showSendState(RoleButton *button, bool hasText, bool sending)
{
    // The order matters: busy ends first, so that the enabled state can be set, and begins last,
    // after it. While a post is still out, a change of `hasText` is passed over until the call
    // that ends the sending.
    if (!sending)
        button->setBusy(false);
    // A busy button is given back its enabled state when the post is out.
    if (!button->isBusy())
        button->setEnabled(hasText);
    button->setBusy(sending);
}

} // namespace oz
