/*
 * Holds the last tab and the collapsed ids in function-local statics, created on first use and
 * shared without a lock, so calls belong on one thread.
 */
#include "screens/task_panel/panel_memory.h"

#include <QSet>

namespace oz {
namespace {

PanelTab &lastTabSlot()
{
    static PanelTab tab = PanelTab::overview;
    return tab;
}

QSet<QString> &collapsedSections()
{
    static QSet<QString> collapsed;
    return collapsed;
}

} // namespace

PanelTab PanelMemory::lastTab()
{
    return lastTabSlot();
}

void PanelMemory::setLastTab(PanelTab tab)
{
    lastTabSlot() = tab;
}

bool PanelMemory::isCollapsed(const QString &sectionId)
{
    return collapsedSections().contains(sectionId);
}

void PanelMemory::toggleCollapsed(const QString &sectionId)
{
    // remove() answers false when the id was absent, meaning the section was expanded.
    if (!collapsedSections().remove(sectionId))
        collapsedSections().insert(sectionId);
}

} // namespace oz
