/*
 * Gives one slate look two outlets. iconBtnPaint decides the colours; paintIconBtn draws them
 * straight onto a painter, while iconBtn hands the same function to a RoleButton through a
 * ButtonStyle. A colour changed there therefore reaches the painted and the real buttons together.
 */
#include "screens/people/icon_btn.h"

#include "screens/people/people_tokens.h"

#include <QPainter>

namespace oz::people {
namespace {

constexpr int kIconBtnGlyph = 15;
constexpr int kIconBtnRadius = 6;

KitIcon kitIconOf(const IconGlyph &glyph)
{
    if (const auto *app = std::get_if<AppIcon>(&glyph))
        return *app;
    return LineDrawing{std::get<const char *>(glyph)};
}

// The square's fill and the icon's ink, lit or at rest.
ButtonLook iconBtnPaint(bool lit, const ScreenTheme &theme)
{
    const T t(theme);
    ButtonLook look;
    look.fill = lit ? t.slate100() : QColor(Qt::transparent);
    look.ink = lit ? t.slate600() : t.slate500();
    look.iconInk = look.ink;
    return look;
}

ButtonMetrics iconBtnMetrics(ButtonRole, ButtonSize)
{
    return {kIconBtnSide, kIconBtnRadius, 0, kIconBtnGlyph, 0, QFont()};
}

ButtonLook iconBtnLook(ButtonRole, ButtonStyle::State state)
{
    return iconBtnPaint(state.hovered || state.pressed || state.focused, state.theme);
}

const ButtonStyle &iconBtnStyle()
{
    // setStyle is given this object's address, so it has to outlive the buttons; a function-local
    // static is built on first use and then stays.
    static const ButtonStyle style = instantIconStyle(&iconBtnMetrics, &iconBtnLook);
    return style;
}

} // namespace

void paintIconBtn(QPainter &painter, const QRectF &square, const IconGlyph &glyph, bool hovered, qreal opacity,
                  const ScreenTheme &theme)
{
    if (opacity <= 0)
        return;
    const ButtonLook look = iconBtnPaint(hovered, theme);
    painter.save();
    // setOpacity replaces the painter's value, so the two are multiplied: a painter already at 0.5
    // and a button at 0.5 give 0.25.
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.fill);
        painter.drawRoundedRect(square, kIconBtnRadius, kIconBtnRadius);
    }
    constexpr qreal half = kIconBtnGlyph / 2.0;
    // Centred on the square: in a 28 square at the origin the glyph runs from 6.5 to 21.5 both
    // ways.
    paintKitIcon(painter, kitIconOf(glyph), QRectF(square.center() - QPointF(half, half), QSizeF(kIconBtnGlyph, kIconBtnGlyph)),
                 look.iconInk);
    painter.restore();
}

RoleButton *iconBtn(const QString &objectName, IconGlyph glyph, const QString &tooltip, std::function<void()> onTap,
                    ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(objectName, QString(), ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(&iconBtnStyle());
    button->setKitIcon(kitIconOf(glyph));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    // Focus lights the square, so focus taken by a click would keep it filled after the pointer
    // has left; only Tab gives it.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedSize(kIconBtnSide, kIconBtnSide);
    QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return button;
}

} // namespace oz::people
