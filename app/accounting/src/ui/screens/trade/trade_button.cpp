/*
 * Builds the header buttons of trade pages from the kit's buttons, setting the object name, icon
 * and busy state in one place. The print menu is made the same way, its two entries sharing one
 * callback.
 */
#include "accounting/src/ui/screens/trade/trade_button.h"

#include "accounting/src/ui/kit/ac_menu_button.h"

#include <utility>
#include <vector>

namespace oz::accounting {

RoleButton *tradeButton(const QString &objectName, const QString &text, ButtonRole role, std::optional<AcIcon> icon,
                        std::function<void()> onPressed, bool busy)
{
    auto *button = acButton(text, role, std::move(onPressed));
    button->setObjectName(objectName);
    button->setKitIcon(acKitIcon(icon));
    button->setBusy(busy);
    return button;
}

QWidget *tradePrintMenu(const QString &objectName, std::function<void(bool save)> print)
{
    std::vector<AcMenuItem> items;
    // Without a callback the menu button is still built, with no entries. Each entry otherwise
    // holds its own copy of the callback and of its flag, so both outlast this call.
    if (print)
        for (const bool save : {false, true})
            items.push_back({.label = save ? trade_action::savePdf : trade_action::print,
                             .onChosen = [print, save] { print(save); },
                             .icon = save ? AcIcon::document : AcIcon::printer});
    auto *menu = new AcMenuButton(QStringLiteral("Print"), ButtonRole::secondary, std::move(items));
    menu->setObjectName(objectName);
    menu->setKitIcon(acKitIcon(AcIcon::printer));
    return menu;
}

} // namespace oz::accounting
