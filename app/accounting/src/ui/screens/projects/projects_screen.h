#pragma once
// The "Project costing" page: the accounting projects with their revenue, costs, profit, margin
// and use of the cost budget, filtered by status (Active when the page opens), the shown
// projects summed into four figures, a project's page on a click and new projects through the
// project dialog. The figures are the server's; the page only adds, subtracts and divides them.
#include "accounting/src/data/schema/project.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>
#include <optional>

namespace oz::accounting {

class AcKpiStrip;
struct ProjectsTableValues;
template<class Row>
class AcTable;

class ProjectsScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectsScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~ProjectsScreen() override;

    [[nodiscard]] std::optional<ProjectStatus> filter() const { return m_filter; }
    void setFilter(std::optional<ProjectStatus> status);
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcPivotTabs<std::optional<ProjectStatus>> *tabs() const { return m_tabs; }
    [[nodiscard]] AcTable<Project> *table() const { return m_table; }
    void newProject();

private:
    void render();

    tk::Ref m_ref;
    Lookups m_lookups;
    std::optional<ProjectStatus> m_filter = ProjectStatus::active;
    // What the table's cells read, refreshed at each render.
    std::shared_ptr<ProjectsTableValues> m_values;
    AcKpiStrip *m_figures = nullptr;
    AcPivotTabs<std::optional<ProjectStatus>> *m_tabs = nullptr;
    AcTable<Project> *m_table = nullptr;
};

} // namespace oz::accounting
