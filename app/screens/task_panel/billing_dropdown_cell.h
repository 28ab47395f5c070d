#pragma once
// A task's billing status as a pill ("–" while pending) that opens the menu "–", Cancelled,
// FOC, Invoiced, Quoted; the choice goes to `chosen`, whichever it is: the host decides what a
// choice saves. Dimming changes only the look.
#include "enums/billing_status.h"
#include "screens/task_panel/dropdown_cell.h"

namespace oz {

class BillingDropdownCell final : public DropdownCellOf<BillingStatus>
{
    Q_OBJECT
public:
    BillingDropdownCell(BillingStatus value, bool dimmed, std::function<void(BillingStatus)> chosen,
                        ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
};

} // namespace oz
