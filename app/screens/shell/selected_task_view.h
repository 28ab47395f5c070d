#pragma once
// The right-hand panel's view of the selected task: the task's detail panel as soon as a copy
// of it is at hand, its placeholder until then. A copy that is the same row as the one shown
// changes nothing; a new copy of the task is handed to the panel shown. Another task is shown
// in the same view: the placeholder and the panel are built once and switched.
#include "components/screen_theme.h"
#include "core/models/task_row.h"

#include <QWidget>

#include <functional>

class QStackedLayout;

namespace oz {

class DetailPanel;

class SelectedTaskView final : public QWidget
{
    Q_OBJECT
public:
    // Builds the panel of the first copy; the shell gives it its Ref and what closing means.
    using BuildPanel = std::function<DetailPanel *(const TaskRow &task)>;

    SelectedTaskView(int taskId, BuildPanel buildPanel, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] int taskId() const { return m_taskId; }
    // Another task: the placeholder until its copy arrives. The same task keeps its copy.
    void showTask(int taskId);
    // A null row keeps the copy shown: the panel keeps the last copy until a new one arrives.
    void setTask(const TaskRow &task);
    [[nodiscard]] const TaskRow &task() const { return m_task; }
    [[nodiscard]] bool isWaiting() const { return !m_task; }
    [[nodiscard]] DetailPanel *panel() const { return m_panel; }
    [[nodiscard]] int renders() const { return m_renders; }

private:
    int m_taskId;
    BuildPanel m_buildPanel;
    ScreenTheme m_theme;
    TaskRow m_task;
    QStackedLayout *m_faces;
    QWidget *m_skeleton;
    DetailPanel *m_panel = nullptr;
    int m_renders = 0;
};

} // namespace oz
