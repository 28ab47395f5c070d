#pragma once
// The phone task list, the list view's body in list and production modes at 700 points or
// less: the table's sections in declaration order (every stage, also with no task), all open
// at first, each a header with its count and, while open, one painted card per position of its
// lane. A tap on a header folds or opens it; a tap on a card reports its task. The rows come
// from the counts alone; a page arriving repaints only the cards whose task changed, and a
// position painted without its task asks for its page once the frame is drawn, if still in view.
// "No tasks yet" stands in for a list that counts none.
#include "components/screen_theme.h"
#include "screens/tasks/task_mode_body.h"

#include <set>

class QListView;
class QStackedLayout;

namespace oz {

class SectionChevrons;
class TaskTableModel;

class MobileTaskList final : public TaskModeBody
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 44;
    static constexpr int kChevronTurnMs = 180;
    static constexpr int kBottomInset = 24;

    explicit MobileTaskList(ScreenTheme theme, QWidget *parent = nullptr);
    ~MobileTaskList() override;

    void render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache) override;

    [[nodiscard]] TaskTableModel *model() const { return m_model; }
    [[nodiscard]] QListView *view() const;
    [[nodiscard]] const SectionChevrons &chevrons() const { return *m_chevrons; }
    // The user folds or opens a stage's section.
    void toggleSection(TaskStatus stage);
    // The project a card names: the task's own among the projects, else none.
    [[nodiscard]] ProjectRow projectOf(const Task &task) const;

private:
    class View;
    class Delegate;

    void renderItems();
    void askForPagesInView();
    // Cards whose task changed may take another height: the rows are laid out again then.
    void followHeights(int firstRow, int lastRow);

    ScreenTheme m_theme;
    TaskBodyInputs m_inputs;
    FilteredTaskCacheState m_cache;
    std::set<TaskStatus> m_collapsed;
    TaskTableModel *m_model;
    Delegate *m_delegate;
    View *m_view;
    SectionChevrons *m_chevrons;
    QWidget *m_empty;
    QStackedLayout *m_stack;
};

} // namespace oz
