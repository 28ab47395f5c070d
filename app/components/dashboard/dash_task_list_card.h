#pragma once
// A titled card of tasks with their number in a pill: the first `rowLimit` rows and "+ N more"
// for the rest, or an empty state when there are none.
#include "components/screen_theme.h"
#include "core/models/dashboard/minimal_overview.h"

#include <QWidget>

namespace oz {

class DashTaskListCard final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString title;
        std::vector<TaskSummary> tasks;
        QString emptyTitle;
        QString emptyMessage;
        const char *emptyIcon = nullptr; // a line drawing of dash_icons.h
        bool showPrinter = false;
        int rowLimit = 8;
        QColor accent;
    };

    explicit DashTaskListCard(Params params, ScreenTheme theme = {}, QWidget *parent = nullptr);
};

} // namespace oz
