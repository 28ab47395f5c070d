/*
 * Builds the back button of a phone page in the look in force when it is made. Each look pairs
 * shared measures with its own ink in a style that lives until the program ends. The Apple button
 * carries the title of the page below and a width measured for it, while the Material one is a
 * square with an arrow. A click pops the navigator the button is in.
 */
#include "components/phone_kit/mobile_back_button.h"

#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/phone_icons.h"
#include "components/phone_kit/phone_look.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"

#include <toolkit/navigation/navigator.h>

#include <QFontMetrics>

namespace oz {
namespace {

constexpr int kChevronSide = 22;
constexpr int kButtonHeight = 40;
constexpr int kLabelGap = 4; // after the chevron, and after the label to the button's end
constexpr qreal kPressedInk = 0.4;

// Used both for the style's label font and to measure the button's width; if the two differed, the
// label would not match its room.
QFont appleBackFont()
{
    return AppFonts::ui(17, 400);
}

ButtonMetrics backMetrics(ButtonRole, ButtonSize)
{
    return {kButtonHeight, 0, 0, kChevronSide, kLabelGap, appleBackFont()};
}

ButtonLook backLook(ButtonRole, ButtonStyle::State state, QRgb ink)
{
    ButtonLook look;
    look.fill = Qt::transparent;
    look.ink = state.pressed ? faded(state.theme(ink), kPressedInk) : state.theme(ink);
    look.iconInk = look.ink;
    return look;
}

ButtonLook appleBackLook(ButtonRole role, ButtonStyle::State state)
{
    return backLook(role, std::move(state), MobileTokens::accent);
}

ButtonLook materialBackLook(ButtonRole role, ButtonStyle::State state)
{
    return backLook(role, std::move(state), MobileTokens::materialIcon);
}

const ButtonStyle &appleBackStyle()
{
    // The button is handed this style's address, so the style must outlive it.
    static const ButtonStyle style = instantIconStyle(&backMetrics, &appleBackLook);
    return style;
}

const ButtonStyle &materialBackStyle()
{
    static const ButtonStyle style = instantIconStyle(&backMetrics, &materialBackLook);
    return style;
}

} // namespace

RoleButton *mobileBackButton(const QString &previousPageTitle, ScreenTheme theme, QWidget *parent)
{
    const bool apple = phoneLook() == PhoneLook::apple;
    auto *button = new RoleButton(QStringLiteral("mobileBack"), apple ? previousPageTitle : QString(), ButtonRole::ghost, std::move(theme),
                                  parent);
    if (apple) {
        button->setStyle(&appleBackStyle());
        // Chevron first and the label after it, from the button's start.
        button->setButtonSize(ButtonSize::choice);
        button->setFullWidth(false);
        button->setKitIcon(LineDrawing{phoneIcons::kBackChevron});
        const int label = QFontMetrics(appleBackFont()).horizontalAdvance(previousPageTitle);
        // A label 60 wide gives 22 + 4 + 60 + 4 = 90.
        button->setFixedSize(kChevronSide + kLabelGap + label + kLabelGap, kButtonHeight);
    } else {
        button->setStyle(&materialBackStyle());
        button->setKitIcon(LineDrawing{phoneIcons::kArrowBack});
        button->setToolTip(QStringLiteral("Back"));
        button->setFixedSize(kButtonHeight, kButtonHeight);
    }
    button->setAccessibleName(previousPageTitle.isEmpty() ? QStringLiteral("Back") : previousPageTitle);
    button->setFocusPolicy(Qt::TabFocus);
    // The navigator is looked up on the click, since the button may be built before it stands in a
    // page; without one nothing happens.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        if (tk::Navigator *navigator = tk::Navigator::of(button))
            navigator->pop();
    });
    return button;
}

} // namespace oz
