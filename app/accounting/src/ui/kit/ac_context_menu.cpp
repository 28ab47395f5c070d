/*
 * Turns row actions into menu entries, in their given order, and opens them as an AcMenu at a
 * global point.
 */
#include "accounting/src/ui/kit/ac_context_menu.h"

#include "accounting/src/ui/kit/ac_menu.h"

namespace oz::accounting {

void showAcContextMenu(QWidget *context, QPoint global, std::vector<AcRowAction> actions, std::function<void()> onClosed)
{
    if (actions.empty()) {
        // No menu will open to report its closing, so the callback has to run here.
        if (onClosed)
            onClosed();
        return;
    }
    std::vector<AcMenuItem> items;
    items.reserve(actions.size());
    for (AcRowAction &action : actions)
        items.push_back({.label = action.label, .onChosen = std::move(action.onTap), .icon = action.icon,
                         .destructive = action.destructive});
    (void)AcMenu::openAt(context, global, std::move(items), std::move(onClosed));
}

} // namespace oz::accounting
