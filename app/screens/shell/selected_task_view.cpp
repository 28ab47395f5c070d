#include "screens/shell/selected_task_view.h"

#include "components/skeletons/detail_panel_skeleton.h"
#include "screens/task_detail/detail_panel.h"

#include <QLayout>
#include <QVBoxLayout>

namespace oz {

SelectedTaskView::SelectedTaskView(int taskId, BuildPanel buildPanel, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_taskId(taskId)
    , m_buildPanel(std::move(buildPanel))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("selectedTaskView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    show(new DetailPanelSkeleton(false, m_theme));
}

void SelectedTaskView::setTask(const TaskRow &task)
{
    if (!task || task == m_task)
        return;
    m_task = task;
    if (m_panel)
        m_panel->setTask(task);
    else
        show(m_panel = m_buildPanel(task));
    ++m_renders;
}

void SelectedTaskView::show(QWidget *content)
{
    delete m_content;
    m_content = content;
    layout()->addWidget(content);
}

} // namespace oz
