#pragma once
// What the task panel remembers for the whole process, past any one panel, task or sign-in,
// and never stores: the tab chosen last, and the sections collapsed (by id, so collapsing
// "specs" on one task collapses it on every task, in every panel).
#include "screens/task_panel/panel_rules.h"

#include <QString>

namespace oz {

class PanelMemory final
{
public:
    PanelMemory() = delete;

    // Overview until a tab is first chosen.
    [[nodiscard]] static PanelTab lastTab();
    static void setLastTab(PanelTab tab);

    [[nodiscard]] static bool isCollapsed(const QString &sectionId);
    // Collapses the section when it is expanded, else expands it.
    static void toggleCollapsed(const QString &sectionId);
};

} // namespace oz
