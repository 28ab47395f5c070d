#pragma once
// A dashboard queue by status: one expanded section per group, in order, or an empty card when
// there are no groups.
#include "components/screen_theme.h"
#include "core/models/dashboard/design_overview.h"

#include <QWidget>

namespace oz {

class DashStatusGroupList final : public QWidget
{
    Q_OBJECT
public:
    DashStatusGroupList(std::vector<TaskStatusGroup> groups, QString emptyTitle, QString emptyMessage, ScreenTheme theme = {},
                        QWidget *parent = nullptr);
};

} // namespace oz
