/*
 * Builds the minimal dashboard as a fresh tree of widgets on each render: a row of figures, the
 * user's tasks and their projects. Both lists have an empty state, so each section keeps its
 * heading and some content even when the server sends nothing. showBody then swaps the finished
 * column in and deletes the one before.
 */
#include "screens/shell/overview/minimal/minimal_overview_view.h"

#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_task_list_card.h"
#include "components/dashboard/dash_theme.h"
#include "components/flow_layout.h"
#include "screens/shell/overview/minimal/minimal_project_card.h"

namespace oz {

MinimalOverviewView::MinimalOverviewView(ScreenTheme theme, QWidget *parent) : OverviewColumnView(std::move(theme), parent)
{
    setObjectName(QStringLiteral("minimalOverviewView"));
    // Gives the view a complete body of zeros and empty states until the first response is
    // rendered.
    render(MinimalOverview{});
}

void MinimalOverviewView::render(const OverviewResponse &response)
{
    // Without a minimal part in the response, the body already shown stays as it is.
    if (response.minimal)
        render(*response.minimal);
}

void MinimalOverviewView::render(const MinimalOverview &overview)
{
    const QColor slate = theme()(DashTheme::kNeutralAccent);
    const qint64 unread = overview.totalUnreadMessages();
    QWidget *figures = overviewKpiRow(
        {{.label = QStringLiteral("My open tasks"), .value = QString::number(overview.myTasks.size()), .icon = dashIcons::kChecklist, .colour = slate},
         {.label = QStringLiteral("Unread messages"), .value = QString::number(unread), .icon = dashIcons::kChatBubble, .colour = slate,
          .alert = unread > 0},
         {.label = QStringLiteral("My projects"), .value = QString::number(overview.myProjects.size()), .icon = dashIcons::kFolder, .colour = slate}},
        theme());
    // The card gets the full list and a limit of 10 rows, while the figure above counts the full
    // list: with 14 tasks the tile says 14.
    auto *tasks = new DashTaskListCard({.title = QStringLiteral("Assigned to me"), .tasks = overview.myTasks,
                                        .emptyTitle = QStringLiteral("Nothing assigned"),
                                        .emptyMessage = QStringLiteral("Tasks assigned to you will appear here"), .emptyIcon = dashIcons::kAssignment,
                                        .rowLimit = 10, .accent = slate},
                                       theme());
    QWidget *projects = nullptr;
    // An empty flow would leave the section with a bare heading, so a card with a message takes
    // its place. Either branch yields one parentless widget, which the section below adopts.
    if (overview.myProjects.empty()) {
        projects = overviewEmptyCard(QStringLiteral("No projects yet"), QStringLiteral("Projects you're part of will appear here"),
                                     dashIcons::kFolderOff, theme());
    } else {
        projects = new QWidget;
        projects->setObjectName(QStringLiteral("minimalProjects"));
        auto *flow = new FlowLayout(14, 14, projects);
        for (const MinimalProject &project : overview.myProjects)
            flow->addWidget(new MinimalProjectCard(project, theme()));
    }
    showBody(overviewColumn({figures, overviewSection(QStringLiteral("My Tasks"), std::nullopt, std::nullopt, tasks, theme()),
                             overviewSection(QStringLiteral("My Projects"), std::nullopt, std::nullopt, projects, theme())}));
}

} // namespace oz
