/*
 * Chooses the wording for an empty project list and shows it. projectsEmptyLook is a plain
 * function from the query to a look, and render puts such a look on the widgets, so the choice can
 * be checked without a widget. Both links are built once and only shown or hidden; their clicks go
 * straight to the callbacks given to the constructor.
 */
#include "screens/projects/projects_empty_state.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/icon_disc.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/text_link.h"

#include <toolkit/layout/layout.h>

#include <QLabel>

namespace oz {
ProjectsEmptyLook projectsEmptyLook(const ProjectQuery &query)
{
    const QString noMatch = QStringLiteral("No matching projects");
    const QString tryAgain = QStringLiteral("Try a different search, priority or tab");
    // Checked before the tab, so active filters win: the incomplete tab with a search typed in
    // offers to clear the filters, not to view all projects.
    if (query.filtersActive())
        return {.filterIcon = true, .title = noMatch, .text = tryAgain, .link = ProjectsEmptyLook::Link::clearFilters};
    if (query.tab == ProjectFilter::incomplete)
        return {.title = QStringLiteral("No active projects"),
                .text = QStringLiteral("Everything is caught up. Completed projects are under All."),
                .link = ProjectsEmptyLook::Link::viewAll};
    // The fields left out keep their defaults: no link and the folder icon.
    return {.title = noMatch, .text = tryAgain};
}

ProjectsEmptyState::ProjectsEmptyState(std::function<void()> clearFilters, std::function<void()> viewAll, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_icon(new IconDisc({.disc = colours::kSurfaceMuted, .ink = colours::kInkMuted, .side = 56, .inset = 16}, m_theme))
    , m_title(plainLabel(QStringLiteral("emptyTitle"), QString(), type::heading(), m_theme, colours::kInk))
    , m_text(plainLabel(QStringLiteral("emptyText"), QString(), type::bodySmall(), m_theme, colours::kInkMuted))
    , m_clear(new TextLink(QStringLiteral("clearFilters"), QStringLiteral("Clear filters"), m_theme))
    , m_viewAll(new TextLink(QStringLiteral("viewAllProjects"), QStringLiteral("View all projects"), m_theme))
{
    setObjectName(QStringLiteral("projectsEmptyState"));
    m_text->setWordWrap(true);
    // Both callbacks have to be callable, as they are invoked without a check on a click.
    connect(m_clear, &QAbstractButton::clicked, this, [clearFilters = std::move(clearFilters)] { clearFilters(); });
    connect(m_viewAll, &QAbstractButton::clicked, this, [viewAll = std::move(viewAll)] { viewAll(); });
    using namespace tk::layout;
    Column{stretch,
           Row{stretch, m_icon, stretch},
           Space{space::k14},
           m_title,
           Space{space::k4},
           m_text,
           Space{space::k10},
           Row{stretch, m_clear, m_viewAll, stretch},
           Stretch{2}}
        .attachTo(this);
    // Comes after the layout is attached, because showing a link that has no parent would open it
    // as a window of its own. It also gives the labels a text before the owner's first render.
    render(projectsEmptyLook({}));
}

// Sets every part that varies on each call, so nothing of the previous look remains. A look names
// a single link, so at most one of the two is visible.
void ProjectsEmptyState::render(const ProjectsEmptyLook &look)
{
    m_look = look;
    m_title->setText(look.title);
    m_text->setText(look.text);
    m_clear->setVisible(look.link == ProjectsEmptyLook::Link::clearFilters);
    m_viewAll->setVisible(look.link == ProjectsEmptyLook::Link::viewAll);
    m_icon->setDrawing(look.filterIcon ? projectIcons::kFilterOff : projectIcons::kFolderOff);
}

} // namespace oz
