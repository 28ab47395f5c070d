#pragma once
// The task table, the list view's body in list and production modes on wide windows: one list
// view over TaskTableModel, every row 46 points high and painted (section headers, the "OTHER
// STAGES" divider, task rows and the grey rows of positions not loaded yet), under a header row
// made from the column slots, with resize handles in the gaps unless compact. Header and rows
// scroll sideways together. A position painted without its task asks for its page once the
// frame is drawn, if it is still in view. "No tasks yet" stands in for a table that counts none.
#include "components/screen_theme.h"
#include "screens/tasks/task_mode_body.h"

#include <set>

class QListView;
class QStackedLayout;

namespace oz {

class SectionChevrons;
class TaskTableHeader;
class TaskTableModel;

class TaskTable final : public TaskModeBody
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 46;
    static constexpr int kHeaderHeight = 36;

    explicit TaskTable(ScreenTheme theme, QWidget *parent = nullptr);
    ~TaskTable() override;

    void render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache) override;

    [[nodiscard]] TaskTableModel *model() const { return m_model; }
    [[nodiscard]] TaskTableHeader *header() const { return m_header; }
    // The user opens or closes a stage's section.
    void toggleSection(TaskStatus stage);

private:
    class View;
    class Delegate;

    void renderItems();
    void askForPagesInView();
    // The header's chevron turns to its new fold over a moment.
    void turnChevron(TaskStatus stage);

    ScreenTheme m_theme;
    TaskBodyInputs m_inputs;
    FilteredTaskCacheState m_cache;
    std::set<TaskStatus> m_toggled;
    SectionChevrons *m_chevrons = nullptr;
    TaskTableModel *m_model;
    Delegate *m_delegate;
    View *m_view;
    TaskTableHeader *m_header;
    QWidget *m_table;
    QWidget *m_empty;
    QStackedLayout *m_stack;
};

} // namespace oz
