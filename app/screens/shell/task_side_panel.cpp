/*
 * Shows one of two child faces, the creation form or the task view, in a widget whose fixed width
 * is animated. Each render compares the new inputs with the last ones, drops or builds faces as
 * needed and picks the one to show, the creation form winning if both are asked for. The slide
 * runs only when the panel turns from closed to open or back, so swapping faces leaves the width
 * alone.
 */
#include "screens/shell/task_side_panel.h"

#include "components/motion_curves.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/selected_task_view.h"

#include <QPainter>
#include <QVariantAnimation>

namespace oz {

TaskSidePanel::TaskSidePanel(SelectedTaskView::BuildPanel buildPanel, BuildCreatePanel buildCreatePanel, ScreenTheme theme,
                             QWidget *parent)
    : QWidget(parent)
    , m_buildPanel(std::move(buildPanel))
    , m_buildCreatePanel(std::move(buildCreatePanel))
    , m_theme(std::move(theme))
    , m_slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("taskSidePanel"));
    setFixedWidth(0);
    m_slide->setDuration(kSlideMs);
    QEasingCurve curve;
    curve.setCustomType([](qreal t) { return qreal(motion::easeInOut(t)); });
    m_slide->setEasingCurve(curve);
    connect(m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setFixedWidth(qRound(value.toDouble())); });
}

SelectedTaskView *TaskSidePanel::taskView() const
{
    return !m_inputs.createPanelShown && m_inputs.taskId ? m_taskView : nullptr;
}

void TaskSidePanel::render(const Inputs &inputs)
{
    // The first render goes through even if its inputs equal the defaults.
    if (m_renders > 0 && inputs == m_inputs)
        return;
    ++m_renders;
    const Inputs previous = std::exchange(m_inputs, inputs);
    // This must come from the previous inputs, as isOpen() already reads the new ones. The id is
    // tested for presence, so a task numbered 0 counts as open.
    const bool wasOpen = previous.createPanelShown || previous.taskId;
    if (!inputs.createPanelShown && m_creation) {
        // Closed from inside the form (its done action): it goes once that call has returned.
        if (m_shown == m_creation)
            m_shown = nullptr;
        m_creation->hide();
        m_creation->deleteLater();
        m_creation = nullptr;
    }
    if (inputs.createPanelShown) {
        if (!m_creation) {
            m_creation = m_buildCreatePanel(inputs.createProjectId);
            place(m_creation);
        }
        showFace(m_creation);
    } else if (inputs.taskId) {
        if (!m_taskView) {
            m_taskView = new SelectedTaskView(*inputs.taskId, m_buildPanel, m_theme);
            place(m_taskView);
        }
        m_taskView->showTask(*inputs.taskId);
        showFace(m_taskView);
    } else {
        // The face is hidden at once on closing, so what slides shut is the bare surface and its
        // border.
        showFace(nullptr);
    }
    if (wasOpen != isOpen()) {
        m_slide->stop();
        // Starting from the present width avoids a jump when a slide is reversed: closing at 300
        // points runs from 300 to 0.
        m_slide->setStartValue(double(width()));
        m_slide->setEndValue(double(isOpen() ? kOpenWidth : 0));
        m_slide->start();
    }
}

void TaskSidePanel::place(QWidget *face)
{
    face->setParent(this);
    face->setAttribute(Qt::WA_TranslucentBackground);
    face->setGeometry(0, 0, kOpenWidth, height());
    face->hide();
}

void TaskSidePanel::showFace(QWidget *face)
{
    if (m_shown && m_shown != face)
        m_shown->hide();
    m_shown = face;
    if (face)
        face->show();
}

void TaskSidePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, 0, 1, height()), m_theme(colours::kBorder));
}

void TaskSidePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every step of the slide also lands here, so the faces keep the full open width and only
    // their height follows the panel. The hidden face is resized too and is ready when shown.
    for (QWidget *face : {m_creation, static_cast<QWidget *>(m_taskView)})
        if (face)
            face->setGeometry(0, 0, kOpenWidth, height());
}

} // namespace oz
