#include "accounting/src/ui/screens/trade/trade_button.h"

#include <utility>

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

} // namespace oz::accounting
