/*
 * Gives each production stage the line icon it is drawn with, several stages sharing one picture:
 * the four that are approved or done get the check mark, and the three printing ones the printer.
 */
#include "screens/design_task_page/stage_icon.h"

#include "components/app_icon.h"

namespace oz {

KitIcon stageIcon(TaskStatus status)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a stage is added.
    switch (status) {
    case TaskStatus::designing:
    case TaskStatus::revision:
        return AppIcon::Edit;
    case TaskStatus::waitingApproval:
        return AppIcon::MailRead;
    case TaskStatus::clientApproved:
    case TaskStatus::productionCompleted:
    case TaskStatus::delivered:
    case TaskStatus::completed:
        return FormIcon::Check;
    case TaskStatus::waitingPrinting:
    case TaskStatus::printing:
    case TaskStatus::printingCompleted:
        return AppIcon::Printer;
    case TaskStatus::finishing:
    case TaskStatus::installing:
    case TaskStatus::waitingInstallation:
        return AppIcon::Wrench;
    case TaskStatus::waitingDelivery:
    case TaskStatus::delivery:
        return AppIcon::Inventory;
    case TaskStatus::blocked:
        return AppIcon::Block;
    case TaskStatus::paused:
        return AppIcon::Stop;
    // Leaves the switch for the calendar below, which also answers any value outside the
    // enumerators.
    case TaskStatus::pending:
        break;
    }
    return AppIcon::Calendar;
}

} // namespace oz
