/*
 * Switches a stacked layout between a placeholder and a detail panel: showTask() forgets the copy
 * and returns to the placeholder, setTask() brings the panel up.
 */
#include "screens/shell/selected_task_view.h"

#include "components/skeletons/detail_panel_skeleton.h"
#include "screens/task_panel/detail_panel.h"

#include <QStackedLayout>

namespace oz {

SelectedTaskView::SelectedTaskView(int taskId, BuildPanel buildPanel, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_taskId(taskId)
    , m_buildPanel(std::move(buildPanel))
    , m_theme(std::move(theme))
    , m_faces(new QStackedLayout(this))
    , m_skeleton(new DetailPanelSkeleton(false, m_theme))
{
    setObjectName(QStringLiteral("selectedTaskView"));
    m_faces->setContentsMargins(0, 0, 0, 0);
    m_faces->addWidget(m_skeleton);
}

void SelectedTaskView::showTask(int taskId)
{
    if (taskId == m_taskId)
        return;
    m_taskId = taskId;
    // Cleared so that the next copy passes the comparison in setTask(), even if it is the row
    // shown before.
    m_task = nullptr;
    m_faces->setCurrentWidget(m_skeleton);
}

void SelectedTaskView::setTask(const TaskRow &task)
{
    // The row's id is not compared with m_taskId; callers must pass the selected task's copy.
    if (!task || task == m_task)
        return;
    m_task = task;
    if (m_panel) {
        m_panel->setTask(task);
    } else {
        m_panel = m_buildPanel(task);
        m_faces->addWidget(m_panel);
    }
    m_faces->setCurrentWidget(m_panel);
    ++m_renders;
}

} // namespace oz
