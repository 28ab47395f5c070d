/*
 * Makes the footer buttons of a pricing dialog and lets one action run at a time. Remove and Save
 * share a record of both buttons, and each looks there for a busy one before it launches its
 * coroutine.
 */
#include "accounting/src/ui/screens/pricing/pricing_action.h"

#include "accounting/src/ui/kit/ac_button.h"

#include <toolkit/async/launch.h>

#include <memory>

namespace oz::accounting {

PricingDialogButtons pricingDialogButtons(QObject *owner, PricingDialogActions actions)
{
    PricingDialogButtons buttons;
    // Filled at the end: the handlers are made before the buttons they check, so they reach them
    // through this shared record.
    auto shown = std::make_shared<PricingDialogButtons>();
    const auto start = [owner, shown](const std::function<QCoro::Task<>()> &action) {
        return [owner, shown, action] {
            // For a new record there is no remove button, hence the null check.
            if (shown->save->isBusy() || (shown->remove && shown->remove->isBusy()))
                return;
            tk::launch(owner, action());
        };
    };
    if (actions.removable) {
        buttons.remove = acButton(actions.removeLabel, ButtonRole::ghost, start(actions.remove));
        buttons.remove->setObjectName(QStringLiteral("pricingRemove"));
        buttons.row.push_back(buttons.remove);
    }
    buttons.row.push_back(acButton(QStringLiteral("Cancel"), ButtonRole::secondary, std::move(actions.cancel)));
    buttons.save = acButton(QStringLiteral("Save"), ButtonRole::primary, start(actions.save));
    buttons.save->setObjectName(QStringLiteral("pricingSave"));
    buttons.row.push_back(buttons.save);
    *shown = buttons;
    return buttons;
}

} // namespace oz::accounting
