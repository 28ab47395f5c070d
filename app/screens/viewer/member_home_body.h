#pragma once
// The member home's scrolling body: the pending-role banner, "Active Projects" with the number
// of projects shown, a line of explanation, and the project cards or, without any, an empty
// state. Its content wraps to the width it is given (a phone's too); should that still be too
// narrow, it scrolls sideways rather than cut its right edge off.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"

#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;

namespace oz {

class ViewerProjectGrid;

class MemberHomeBody final : public QWidget
{
    Q_OBJECT
public:
    explicit MemberHomeBody(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const std::vector<ProjectRow> &shown, const std::vector<TaskRow> &tasks);
    [[nodiscard]] ViewerProjectGrid *grid() const { return m_grid; }

private:
    ScreenTheme m_theme;
    QScrollArea *m_scroll;
    QLabel *m_count;
    ViewerProjectGrid *m_grid;
    QWidget *m_empty;
};

} // namespace oz
