#pragma once
// The label and colour pair under which the desktop screens show each task status (task rows,
// board lanes, the detail panel, the design dashboard). Administrators see every stage; other
// users the design side's first seven: the page that watched the user says which. Colours are
// toned when read, so a read after a theme change gives the new look.
//
//   const DesignStageInfo info = stageInfo(task.status);
//   painter.setPen(info.color);
#include "components/screen_theme.h"
#include "enums/task_status.h"

#include <QColor>
#include <QString>

#include <vector>

namespace oz {

struct DesignStageInfo {
    TaskStatus status = TaskStatus::pending;
    QString label;
    QColor color;           // text and accent
    QColor backgroundColor; // fill behind the label

    friend bool operator==(const DesignStageInfo &, const DesignStageInfo &) = default;
};

// The two ways the design dashboard lays its tasks out.
enum class ViewMode { list, board };

// The rows an administrator (all) or another user (the first seven stages) sees, in table order.
[[nodiscard]] std::vector<DesignStageInfo> stagesFor(bool isAdmin, const ScreenTheme &theme = ScreenTheme::current());
// The row of `status` in the whole table, which holds every user's rows: callers show whatever
// status a task has, whoever is signed in. It never fails.
[[nodiscard]] DesignStageInfo stageInfo(TaskStatus status, const ScreenTheme &theme = ScreenTheme::current());

} // namespace oz
