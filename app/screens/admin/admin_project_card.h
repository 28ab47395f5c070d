#pragma once
// One project on the administrator dashboard: its name and description, the progress pill, the
// bar of its tasks by stage and the footer with the task count and due day. A click anywhere on
// it opens the project.
#include "components/screen_theme.h"
#include "core/models/project.h"
#include "core/models/task_row.h"

#include <QFrame>

#include <functional>
#include <vector>

namespace oz {

class AdminProjectCard final : public QFrame
{
    Q_OBJECT
public:
    AdminProjectCard(const Project &project, const std::vector<TaskRow> &tasks, std::function<void(const QString &)> onOpen,
                     const ScreenTheme &theme, QWidget *parent = nullptr);

    [[nodiscard]] QString projectId() const { return m_projectId; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_projectId;
    std::function<void(const QString &)> m_onOpen;
};

} // namespace oz
