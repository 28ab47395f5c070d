/*
 * Passes value, dimming, callback and theme straight to DropdownCellOf and adds only the object
 * name and the accessible name that mark the cell as billing.
 */
#include "screens/task_panel/billing_dropdown_cell.h"

namespace oz {

BillingDropdownCell::BillingDropdownCell(BillingStatus value, bool dimmed, std::function<void(BillingStatus)> chosen,
                                         ScreenTheme theme, QWidget *parent)
    : DropdownCellOf(value, dimmed, std::move(chosen), std::move(theme), parent)
{
    setObjectName(QStringLiteral("billingDropdownCell"));
    setAccessibleName(QStringLiteral("Billing"));
}

} // namespace oz
