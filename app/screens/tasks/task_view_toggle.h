#pragma once
// The task list header's three tabs, "List", "Production" and "Board", 2 points apart: the shown
// mode's tab on a light slate ground with its icon in blue and its label semi-bold; the others
// plain, tinted while the pointer is over them. Colours ease over 120 ms. A tap reports its mode.
#include "components/screen_theme.h"
#include "states/task_list_prefs.h"

#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;

namespace oz {

class TaskViewToggle final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTabGap = 2;

    TaskViewToggle(std::function<void(TaskViewMode)> onPick, ScreenTheme theme, QWidget *parent = nullptr);

    void setShown(TaskViewMode mode);
    [[nodiscard]] TaskViewMode shown() const { return m_shown; }

private:
    TaskViewMode m_shown = TaskViewMode::list;
    std::array<QAbstractButton *, 3> m_tabs{};
};

} // namespace oz
