/*
 * Builds the kit's button with a "×" glyph, fixed to a small square and given its own metrics and
 * look.
 */
#include "screens/printers/search_clear_button.h"

#include "core/theme/theme_tokens.h"

namespace oz {
namespace {

constexpr int kSearchClearSide = 24;
constexpr int kSearchClearGlyph = 18;

// Role and size are ignored, so the button measures the same whichever it is given.
ButtonMetrics searchClearMetrics(ButtonRole, ButtonSize)
{
    QFont glyph = type::field();
    glyph.setPixelSize(kSearchClearGlyph);
    return {kSearchClearSide, 0, 0, 0, 0, glyph};
}

ButtonLook searchClearLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = Qt::transparent;
    look.ink = state.theme(colours::kInkMuted);
    // The icon ink follows the text ink, so both take the theme of the current state.
    look.iconInk = look.ink;
    return look;
}

} // namespace

RoleButton *searchClearButton(ScreenTheme theme, QWidget *parent)
{
    // Shared by these buttons and static because setStyle receives its address, while the buttons
    // live on after this call.
    static const ButtonStyle style = instantIconStyle(&searchClearMetrics, &searchClearLook);
    auto *button = new RoleButton(QStringLiteral("clearSearch"), QStringLiteral("×"), ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(&style);
    button->setToolTip(QStringLiteral("Clear search"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(kSearchClearSide, kSearchClearSide);
    return button;
}

} // namespace oz
