#pragma once
// The member home's scrolling body: the pending-role banner, "Active Projects" with the number
// of projects shown, a line of explanation, and the project cards or, without any, an empty
// state.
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
    // As wide as the content's narrowest and its bar: the body scrolls only up and down.
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    ScreenTheme m_theme;
    QScrollArea *m_scroll;
    QLabel *m_count;
    ViewerProjectGrid *m_grid;
    QWidget *m_empty;
};

} // namespace oz
