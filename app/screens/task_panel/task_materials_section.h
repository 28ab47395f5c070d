#pragma once
// The "Materials used" section of the task panel's Costing tab: the stock a task consumed, with
// its cost for users who may see it, and, for users who may record, the form that takes a use
// of stock out of the warehouse and the buttons that put one back. Everything comes from the
// task's materials holder (taskMaterialsProvider), which loads them again after every change;
// the section asks for a load as it starts showing a task and when the task's product changes
// on the server, and renders the holder's phase. A load for a task it no longer shows lands in
// that task's holder, unseen.
#include "components/screen_theme.h"
#include "core/models/task_materials.h"
#include "core/models/task_row.h"
#include "states/task_materials_state.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QLabel;

namespace oz {

class MaterialsComposer;
class MaterialUsageList;
class RoleButton;
struct TaskChangeEvent;

class TaskMaterialsSection final : public QWidget
{
    Q_OBJECT
public:
    TaskMaterialsSection(tk::Ref ref, TaskRow task, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Another task: the form closes and its materials load. The same task again changes nothing;
    // its copy follows the realtime task changes.
    void setTask(TaskRow task);

    [[nodiscard]] const TaskRow &task() const { return m_task; }
    [[nodiscard]] const std::optional<TaskMaterials> &materials() const { return m_state.materials; }
    [[nodiscard]] bool isComposerOpen() const { return m_composerOpen; }
    [[nodiscard]] bool isRecording() const { return m_state.recording; }
    [[nodiscard]] const LoadPhase &phase() const { return m_state.phase; }
    [[nodiscard]] MaterialsComposer *composer() const { return m_composer; }
    [[nodiscard]] RoleButton *openButton() const { return m_open; }

    // Records the picked item with the typed quantity (the form's button and Enter).
    void recordUse();

private:
    void render();
    void pick(const StockItemOption &item);
    void resetComposer(bool close);
    void onTaskChanged(const TaskChangeEvent &event);
    // Follows the shown task's holder and asks it for the materials.
    void follow();
    void load();
    QCoro::Task<> record(StockItemOption item, double quantity, std::optional<QString> warehouseId, std::optional<QString> notes);
    QCoro::Task<> remove(MaterialUsageRecord record);

    tk::Ref m_ref;
    TaskRow m_task;
    ScreenTheme m_theme;
    TaskMaterialsState m_state; // the shown task's, as its holder hands it
    tk::ProviderSubscription m_held;
    bool m_composerOpen = false;
    std::optional<StockItemOption> m_picked;
    std::optional<QString> m_chosenWarehouse;
    QWidget *m_placeholder;
    QLabel *m_note;
    MaterialUsageList *m_usage;
    MaterialsComposer *m_composer;
    RoleButton *m_open;
};

} // namespace oz
