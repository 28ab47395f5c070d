#pragma once
// The stored choices of a task list view: its mode and its table's columns. Built with the view
// (taskListPrefsProvider is disposed once no view watches it), it reads the three preferences
// once and applies what arrives, except where the user already chose meanwhile; until then,
// and for a value that does not read, the defaults hold. Every change is published at once and
// written without waiting; a failed write leaves the choice in force while the holder lives.
#include "states/task_list_prefs.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

namespace oz {

class TaskListPrefsNotifier final : public tk::StateNotifier<TaskListPrefs>
{
public:
    // Starts the read of the stored choices.
    TaskListPrefsNotifier();

    // A mode other than the current one is kept and stored; the same one again does nothing.
    void setViewMode(TaskViewMode mode);
    // Switches an optional column and stores both the set and the widths.
    void toggleColumn(const QString &id);
    // A drag's movement: the width changes, nothing is stored until saveWidths.
    void resizeColumn(const QString &id, double delta);
    void saveWidths();
    // The default columns and widths, both stored.
    void resetColumns();

    // The stored choices have arrived (or failed to).
    [[nodiscard]] bool hasRead() const { return m_read; }

private:
    [[nodiscard]] QCoro::Task<> readStore();
    void store(const QString &key, const QString &value);

    bool m_read = false;
    bool m_modeChosen = false;
    bool m_columnsChosen = false;
};

} // namespace oz
