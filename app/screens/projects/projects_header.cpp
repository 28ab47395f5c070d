/*
 * Builds the title row with its count and the two view toggles. The widget does not store the
 * mode: a click only reports the wanted one through chooseMode, and the toggles are marked when
 * the owner calls render with the mode in force.
 */
#include "screens/projects/projects_header.h"

#include "components/icon_view.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/workspace_tab.h"

#include <toolkit/layout/layout.h>

#include <QLabel>

namespace oz {

ProjectsHeader::ProjectsHeader(std::function<void(ProjectsViewMode)> chooseMode, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_count(plainLabel(QStringLiteral("projectsCount"), QString(), type::badge(), m_theme, colours::kInkMuted))
    , m_list(new WorkspaceTab(QStringLiteral("listToggle"), QStringLiteral("List"), projectIcons::kList, m_theme))
    , m_grid(new WorkspaceTab(QStringLiteral("gridToggle"), QStringLiteral("Grid"), projectIcons::kGrid, m_theme))
{
    setObjectName(QStringLiteral("projectsHeader"));
    QLabel *title = plainLabel(QStringLiteral("title"), QStringLiteral("Projects"), type::title(), m_theme, colours::kInk);
    // Passed as a function, not a finished string, so that the colours are read from m_theme each
    // time the sheet is built.
    keepStyleSheet(m_count, [this] {
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; padding: 2px 8px; }")
            .arg(cssColour(m_theme(colours::kSurfaceMuted)), cssColour(m_theme(colours::kInkMuted)));
    });
    // Each connection keeps its own copy of the callback, so it is copied here and not moved.
    connect(m_list, &QAbstractButton::clicked, this, [chooseMode] { chooseMode(ProjectsViewMode::list); });
    connect(m_grid, &QAbstractButton::clicked, this, [chooseMode] { chooseMode(ProjectsViewMode::grid); });
    using namespace tk::layout;
    Row{noMargin, Spacing{space::k10}, new IconView(AppIcon::FolderOpen, 22, colours::kPrimary, m_theme), title, m_count, stretch,
        Row{Spacing{space::k4}, m_list, m_grid}}
        .attachTo(this);
    // Starting state until the owner renders: no count and the list toggle selected.
    render(0, ProjectsViewMode::list);
}

void ProjectsHeader::render(int total, ProjectsViewMode mode)
{
    m_count->setText(QString::number(total));
    // A total of 0 hides the pill; 1 is the first number shown.
    m_count->setVisible(total >= 1);
    m_list->setSelected(mode == ProjectsViewMode::list);
    m_grid->setSelected(mode == ProjectsViewMode::grid);
}

} // namespace oz
