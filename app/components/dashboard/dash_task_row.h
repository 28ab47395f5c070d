#pragma once
// One task on a dashboard: status dot, name over project, the printer, unread messages and the
// due chip, with a faint tint under the pointer. It has no tap action.
#include "components/screen_theme.h"
#include "core/models/dashboard/minimal_overview.h"

#include <QWidget>

namespace oz {

class DashTaskRow final : public QWidget
{
    Q_OBJECT
public:
    DashTaskRow(TaskSummary task, bool showPrinter, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const TaskSummary &task() const { return m_task; }
    // The due chip's text, empty without a due date, and whether it shows as overdue.
    [[nodiscard]] QString dueText() const;
    [[nodiscard]] bool dueOverdue() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    [[nodiscard]] bool narrow() const;

    TaskSummary m_task;
    bool m_showPrinter;
    ScreenTheme m_theme;
    bool m_hovered = false;
};

} // namespace oz
