/*
 * Flattens the create groups into one list of menu items and opens or dismisses the menu from the
 * same button.
 */
#include "accounting/src/ui/shell/create_menu.h"

#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/shell/create_groups.h"

namespace oz::accounting {
namespace {

constexpr int kCreateMenuEntryWidth = 220;

} // namespace

CreateMenu::CreateMenu(tk::Ref ref) : m_ref(std::move(ref)) {}

void CreateMenu::toggle(QWidget *button)
{
    // The QPointer is null again once the menu has been deleted, so the next call opens a new one.
    if (m_menu) {
        m_menu->dismiss();
        return;
    }
    std::vector<AcMenuItem> items;
    for (AcCreateGroup &group : acCreateGroups(button, m_ref)) {
        for (std::size_t at = 0; at < group.entries.size(); ++at) {
            AcCreateEntry &entry = group.entries[at];
            // Only a group's first item carries the title: nine transactions and five records put
            // titles on items 0 and 9.
            items.push_back({.label = entry.label,
                             .onChosen = std::move(entry.action),
                             .icon = entry.icon,
                             .groupTitle = at == 0 ? std::optional(group.title) : std::nullopt});
        }
    }
    m_menu = AcMenu::open(button, std::move(items), {}, {.minEntryWidth = kCreateMenuEntryWidth});
}

} // namespace oz::accounting
