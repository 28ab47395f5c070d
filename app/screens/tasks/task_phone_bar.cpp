/*
 * Lays out the mode control and the connection pill in one row and paints the bar's ground itself.
 * Picks go out through the callback given at construction, while the owner sets the mode and
 * status through the setters, which pass them straight on.
 */
#include "screens/tasks/task_phone_bar.h"

#include "core/theme/theme_tokens.h"
#include "screens/tasks/connection_pill.h"

#include <QHBoxLayout>
#include <QPainter>

namespace oz {

// The later initializers read m_theme because the parameter has been moved from; this relies on
// m_theme being declared before the two widgets.
TaskPhoneBar::TaskPhoneBar(std::function<void(TaskViewMode)> onPickMode, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)),
      m_segments(new MobileSegmented<TaskViewMode>(
          TaskViewMode::list, {{TaskViewMode::list, QStringLiteral("List")}, {TaskViewMode::board, QStringLiteral("Board")}},
          [onPickMode = std::move(onPickMode)](const TaskViewMode &mode) {
              // An empty callback is allowed: the pick is then dropped.
              if (onPickMode)
                  onPickMode(mode);
          },
          m_theme)),
      m_connection(new ConnectionPill(m_theme))
{
    setObjectName(QStringLiteral("taskPhoneBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k16, space::k8, space::k16, space::k8);
    row->setSpacing(0);
    row->addWidget(m_segments, 1);
    row->addSpacing(space::k12);
    row->addWidget(m_connection);
}

void TaskPhoneBar::setShown(TaskViewMode mode)
{
    m_segments->setValue(mode);
}

void TaskPhoneBar::setConnection(std::optional<ConnectionStatus> status)
{
    m_connection->setStatus(status);
}

void TaskPhoneBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
