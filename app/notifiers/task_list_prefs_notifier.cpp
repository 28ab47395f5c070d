/*
 * Shows defaults at once while the stored mode, visible columns and widths are read in the
 * background. Each change marks its group as chosen and publishes a modified copy of the state;
 * the writes are launched separately. The read looks at those marks only after its last await, so
 * a choice made during any of the three reads wins over the stored value.
 */
#include "notifiers/task_list_prefs_notifier.h"

#include "core/services/preferences.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>

namespace oz {
namespace {

// Takes both strings by value: the coroutine may outlive the references its caller holds.
QCoro::Task<> writeString(QString key, QString value)
{
    const Preferences prefs = co_await Preferences::getInstance();
    co_await prefs.setString(std::move(key), std::move(value));
}

} // namespace

TaskListPrefsNotifier::TaskListPrefsNotifier() : StateNotifier(TaskListPrefs{})
{
    tk::launch(this, readStore());
}

QCoro::Task<> TaskListPrefsNotifier::readStore()
{
    auto store = tk::guarded(this, Preferences::getInstance());
    const Preferences prefs = co_await store;
    std::optional<QString> mode, visible, widths;
    // One try spans the three reads, in order: if the second throws, the mode already read still
    // applies, while the visible columns and widths stay empty and keep their defaults.
    try {
        auto readMode = tk::guarded(this, prefs.getString(taskListKeys::kViewMode));
        mode = co_await readMode;
        auto readVisible = tk::guarded(this, prefs.getString(taskListKeys::kVisibleColumns));
        visible = co_await readVisible;
        auto readWidths = tk::guarded(this, prefs.getString(taskListKeys::kColumnWidths));
        widths = co_await readWidths;
    } catch (const std::exception &error) {
        // The defaults stay: a store that cannot be read is no reason to stop the view.
        qWarning().noquote() << "[TaskListPrefsNotifier] Failed to read the task list's preferences:" << error.what();
    }
    // Set before setState, so a listener called by that publication already sees hasRead() true.
    m_read = true;
    TaskListPrefs next = state();
    if (!m_modeChosen)
        next.viewMode = viewModeFromStored(mode);
    // One mark covers both the visible set and the widths, so changing either while the read is
    // out keeps both stored values from being applied.
    if (!m_columnsChosen) {
        if (const std::optional<QStringList> ids = visible ? visibleColumnsFromJson(*visible) : std::nullopt)
            next.columns.visibleOptional = *ids;
        if (const std::optional<ColumnWidths> stored = widths ? columnWidthsFromJson(*widths) : std::nullopt)
            next.columns.widths = *stored;
    }
    setState(next);
}

void TaskListPrefsNotifier::setViewMode(TaskViewMode mode)
{
    if (mode == state().viewMode)
        return;
    m_modeChosen = true;
    TaskListPrefs next = state();
    next.viewMode = mode;
    setState(next);
    store(taskListKeys::kViewMode, storedViewMode(mode));
}

void TaskListPrefsNotifier::toggleColumn(const QString &id)
{
    m_columnsChosen = true;
    TaskListPrefs next = state();
    next.columns = next.columns.toggled(id);
    setState(next);
    store(taskListKeys::kVisibleColumns, visibleColumnsJson(next.columns.visibleOptional));
    // Takes the widths from state(), so it must come after setState.
    saveWidths();
}

void TaskListPrefsNotifier::resizeColumn(const QString &id, double delta)
{
    // Marked although nothing is stored yet; otherwise a read ending in mid-drag would put the old
    // width back.
    m_columnsChosen = true;
    TaskListPrefs next = state();
    next.columns = next.columns.resized(id, delta);
    setState(next);
}

void TaskListPrefsNotifier::saveWidths()
{
    store(taskListKeys::kColumnWidths, columnWidthsJson(state().columns.widths));
}

// Writes the defaults as ordinary values; the keys are not removed from the store.
void TaskListPrefsNotifier::resetColumns()
{
    m_columnsChosen = true;
    TaskListPrefs next = state();
    next.columns = ColumnChoice::defaults();
    setState(next);
    store(taskListKeys::kVisibleColumns, visibleColumnsJson(next.columns.visibleOptional));
    saveWidths();
}

void TaskListPrefsNotifier::store(const QString &key, const QString &value)
{
    // Not awaited: the choice is in force whatever the store answers.
    tk::launch(this, writeString(key, value), [key](std::exception_ptr) {
        qWarning().noquote() << "[TaskListPrefsNotifier] Failed to store" << key;
    });
}

} // namespace oz
