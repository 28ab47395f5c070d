#include "screens/shell/selected_task_view.h"

#include "components/screen_placeholder.h"
#include "components/skeletons/pulse.h"

#include <toolkit/layout/layout.h>

#include <QLayout>
#include <QVBoxLayout>

namespace oz {
namespace {

// Stands for the detail panel's placeholder: a header and a few lines, pulsing.
QWidget *detailSkeleton(const ScreenTheme &theme)
{
    using namespace tk::layout;
    auto *skeleton = new QWidget;
    skeleton->setObjectName(QStringLiteral("detailPanelSkeleton"));
    Column{noMargin,          new PulseLight(220, 22, 6, theme), Space{12}, new PulseLight(140, 12, 6, theme), Space{24},
           new PulseLight(-1, 72, 10, theme), Space{16}, new PulseLight(-1, 12, 6, theme),  Space{8},
           new PulseLight(-1, 12, 6, theme), Space{8},  new PulseLight(180, 12, 6, theme), stretch}
        .attachTo(skeleton);
    skeleton->layout()->setSpacing(0);
    skeleton->layout()->setContentsMargins(24, 24, 24, 24);
    return skeleton;
}

} // namespace

SelectedTaskView::SelectedTaskView(int taskId, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_taskId(taskId)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("selectedTaskView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    show(detailSkeleton(m_theme));
}

void SelectedTaskView::setTask(const TaskRow &task)
{
    if (!task || task == m_task)
        return;
    const bool first = !m_task;
    m_task = task;
    if (first)
        show(new ScreenPlaceholder(QStringLiteral("Task details"), m_theme));
    ++m_renders;
}

void SelectedTaskView::show(QWidget *content)
{
    delete m_content;
    m_content = content;
    layout()->addWidget(content);
}

} // namespace oz
