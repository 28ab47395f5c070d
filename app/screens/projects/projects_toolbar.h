#pragma once
// The projects workspace's toolbar: the completion tabs with their counts ("Active", "All",
// "Completed"), the search over project and client names, and the priority picker. Wide, it is
// one bar 48 points high, the tabs scrolling sideways when short of room; narrow, the tabs take
// a first line and the search fills the second, the picker at its right end. It shows what the
// page passes and reports what the user does.
#include "components/screen_theme.h"
#include "screens/projects/project_list_rules.h"

#include <QWidget>

#include <array>
#include <functional>

class QGridLayout;
class QLineEdit;
class QScrollArea;

namespace oz {

class PriorityPicker;
class WorkspaceTab;

class ProjectsToolbar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWideHeight = 48;
    static constexpr int kSearchWidth = 260;

    struct Actions {
        std::function<void(ProjectFilter)> selectTab;
        std::function<void(const QString &)> search; // every change of the text, as typed
        std::function<void(PriorityChoice)> choosePriority;
    };

    ProjectsToolbar(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const ProjectQuery &query, const std::array<int, 3> &counts);
    void setWide(bool wide);
    [[nodiscard]] bool isWide() const { return m_wide; }
    // Empties the field without reporting it.
    void clearSearch();

    [[nodiscard]] WorkspaceTab *tab(ProjectFilter filter) const { return m_tabs[std::size_t(filter)]; }
    [[nodiscard]] QLineEdit *searchField() const { return m_search; }
    [[nodiscard]] PriorityPicker *priorityPicker() const { return m_priority; }

private:
    void arrange();

    Actions m_actions;
    ScreenTheme m_theme;
    bool m_wide = true;
    std::array<WorkspaceTab *, 3> m_tabs{};
    QScrollArea *m_tabStrip;
    QLineEdit *m_search;
    PriorityPicker *m_priority;
    QGridLayout *m_grid;
};

} // namespace oz
