#pragma once
// The body of the projects workspace when no project passes its filters: an icon, a title, a
// line of text and, for some cases, a link. What it says follows the tab and the filters.
#include "components/screen_theme.h"
#include "screens/projects/project_list_rules.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class IconDisc;
class TextLink;

struct ProjectsEmptyLook {
    enum class Link { none, clearFilters, viewAll };
    bool filterIcon = false; // filter-off; otherwise folder-off
    QString title;
    QString text;
    Link link = Link::none;
    friend bool operator==(const ProjectsEmptyLook &, const ProjectsEmptyLook &) = default;
};

// Filters active: "No matching projects" with "Clear filters"; the quiet "Active" tab: "No active
// projects" with "View all projects"; "All" or "Completed" without filters: "No matching
// projects" alone.
[[nodiscard]] ProjectsEmptyLook projectsEmptyLook(const ProjectQuery &query);

class ProjectsEmptyState final : public QWidget
{
    Q_OBJECT
public:
    ProjectsEmptyState(std::function<void()> clearFilters, std::function<void()> viewAll, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const ProjectsEmptyLook &look);
    [[nodiscard]] const ProjectsEmptyLook &look() const { return m_look; }

private:
    ScreenTheme m_theme;
    ProjectsEmptyLook m_look;
    IconDisc *m_icon;
    QLabel *m_title;
    QLabel *m_text;
    TextLink *m_clear;
    TextLink *m_viewAll;
};

} // namespace oz
