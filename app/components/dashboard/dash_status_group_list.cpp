/*
 * Builds its whole content once, in the constructor: a column of expanded sections, or a single
 * card with the empty note. It keeps no copy of the groups, since each section takes its own and
 * handles folding and hovering itself.
 */
#include "components/dashboard/dash_status_group_list.h"

#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_status_group_section.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz {

DashStatusGroupList::DashStatusGroupList(std::vector<TaskStatusGroup> groups, QString emptyTitle, QString emptyMessage,
                                         ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dashStatusGroupList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    if (groups.empty()) {
        column->addWidget(new DashCard(dashEmptyState(std::move(emptyTitle), std::move(emptyMessage), dashIcons::kInbox, std::nullopt, theme),
                                       16, theme));
        return;
    }
    // The vector is this constructor's own copy, so each group can be moved into its section
    // without copying its tasks.
    for (TaskStatusGroup &group : groups)
        column->addWidget(new DashStatusGroupSection(std::move(group), true, theme));
}

} // namespace oz
