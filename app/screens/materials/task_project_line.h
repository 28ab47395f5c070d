#pragma once
// Who consumed a stock-out: the task's name as a link (slate, blue and underlined under the
// pointer; it leads nowhere yet) and, under it, the task's project as a chip with its colour's
// dot, or a loading bar until the project is known.
#include "components/screen_theme.h"
#include "core/models/project_row.h"

#include <QWidget>

namespace oz {

class TaskProjectLine final : public QWidget
{
    Q_OBJECT
public:
    TaskProjectLine(const QString &taskName, ScreenTheme theme, QWidget *parent = nullptr);

    void showProject(const ProjectRow &project);

private:
    class TaskLink;
    class ProjectChip;

    ScreenTheme m_theme;
    TaskLink *m_link;
    QWidget *m_project;
};

} // namespace oz
