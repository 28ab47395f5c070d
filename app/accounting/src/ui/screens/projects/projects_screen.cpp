/*
 * Shows the accounting projects as a table with key figures above it and tabs that filter by
 * status. Everything on display passes through render(), which the constructor, the filter, the
 * lookups and the watched providers call. It copies money, financials and customer names into a
 * ProjectsTableValues object shared with the column functions, then hands the filtered projects to
 * the strip and the table. Cells and sort keys look up their values there by project id, so it
 * must be filled before the rows are set. Tapping a row opens the project's page, and the button
 * opens the dialog for a new one.
 */
#include "accounting/src/ui/screens/projects/projects_screen.h"

#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_progress.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/projects/project_detail_screen.h"
#include "accounting/src/ui/screens/projects/project_dialog.h"
#include "accounting/src/ui/screens/projects/project_figures.h"
#include "core/theme/theme_tokens.h"

#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {

// The money, figures and customer names the columns read; the page refreshes them before it
// hands the table new rows.
struct ProjectsTableValues {
    // A starting value only: render() replaces it with the provider's money before the table
    // receives its first rows.
    Money money{QStringLiteral("USD"), 2};
    KeyedValues<ProjectFinancials> financials;
    QHash<QString, QString> customers;

    [[nodiscard]] ProjectFigures figuresOf(const Project &project) const { return projectFiguresOf(financials, project.id); }
};

namespace {

// The column functions hold the shared pointer, not copies of the values. They therefore see
// whatever render() last stored without being rebuilt, and they keep the object alive as long as
// the table has its columns.
std::vector<AcColumn<Project>> projectsColumns(const std::shared_ptr<ProjectsTableValues> &values)
{
    // Looks the project up afresh at each call, so a cell and its sort key are always based on the
    // same current figures.
    const auto figures = [values](const Project &project) { return values->figuresOf(project); };
    const auto customers = [values](const Project &project) { return values->customers.value(project.id); };
    return {
        {.label = QStringLiteral("Code"),
         .flex = 2,
         .cell = [](const Project &project) { return AcCell::link(project.code).bolder(); },
         .sortKey = [](const Project &project) -> AcSortKey { return project.code; }},
        {.label = QStringLiteral("Project"),
         .flex = 4,
         .cell = [](const Project &project) { return AcCell::text(project.name); },
         .sortKey = [](const Project &project) -> AcSortKey { return project.name.toLower(); }},
        {.label = QStringLiteral("Customers"),
         .flex = 3,
         .cell = [customers](const Project &project) { return AcCell::muted(customers(project)); },
         .sortKey = [customers](const Project &project) -> AcSortKey { return customers(project); }},
        {.label = QStringLiteral("Revenue"),
         .flex = 2,
         .numeric = true,
         .cell = [values, figures](const Project &project) { return AcCell::amount(values->money, figures(project).revenue); },
         .sortKey = [figures](const Project &project) -> AcSortKey { return figures(project).revenue; }},
        {.label = QStringLiteral("Costs"),
         .flex = 2,
         .numeric = true,
         .cell = [values, figures](const Project &project) { return AcCell::amount(values->money, figures(project).cost); },
         .sortKey = [figures](const Project &project) -> AcSortKey { return figures(project).cost; }},
        {.label = QStringLiteral("Profit"),
         .flex = 2,
         .numeric = true,
         .cell = [values, figures](const Project &project) { return AcCell::amount(values->money, figures(project).profit()); },
         .sortKey = [figures](const Project &project) -> AcSortKey { return figures(project).profit(); }},
        {.label = QStringLiteral("Margin"),
         .flex = 1,
         .numeric = true,
         .cell =
             [figures](const Project &project) {
                 const std::optional<double> margin = figures(project).margin;
                 return margin ? AcCell{.kind = AcCellKind::amount, .content = projectPercent(*margin, 0) + QLatin1Char('%')} : AcCell::dash();
             },
         .sortKey = [figures](const Project &project) -> AcSortKey {
             const std::optional<double> margin = figures(project).margin;
             // A missing margin gives an empty key instead of 0, which keeps a project without
             // revenue distinct from one that just breaks even.
             return margin ? AcSortKey(*margin) : std::nullopt;
         }},
        {.label = QStringLiteral("Cost vs budget"),
         .flex = 2,
         .cell =
             [figures](const Project &project) {
                 // None means no cost budget, which is shown as a text; an empty bar would look
                 // like a budget of which nothing has been spent.
                 const std::optional<double> use = projectCostUse(project, figures(project));
                 if (!use)
                     return AcCell::muted(QStringLiteral("No budget"));
                 // For a cost of 850 against a budget of 1000 the use is 0.85, from which the kit
                 // derives the length and colour of the bar.
                 const AcProgressFill fill = acProgressFill(*use);
                 return AcCell::shareBar(fill.share, fill.color, QString(), 0);
             },
         .sortKey = [figures](const Project &project) -> AcSortKey {
             // Sorts by the use itself and not by the bar's share, so projects at 1.2 and 1.5
             // times their budget still have different keys.
             const std::optional<double> use = projectCostUse(project, figures(project));
             return use ? AcSortKey(*use) : std::nullopt;
         }},
        {.label = QStringLiteral("Status"),
         .flex = 2,
         .cell = [](const Project &project) { return AcCell::badge(projectStatusBadge(project.status)); },
         .sortKey = [](const Project &project) -> AcSortKey { return qint64(project.status); }},
    };
}

} // namespace

// m_values is created in the initialisers because the columns capture it while the table is being
// built. The first render() comes last, since it writes to both the strip and the table.
ProjectsScreen::ProjectsScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_lookups(m_ref, this, [this] { render(); }),
      m_values(std::make_shared<ProjectsTableValues>())
{
    setObjectName(QStringLiteral("projectsScreen"));
    auto *newButton = acButton(QStringLiteral("New project"), ButtonRole::primary, [this] { newProject(); });
    newButton->setKitIcon(acKitIcon(AcIcon::plus));
    newButton->setObjectName(QStringLiteral("projectsNew"));
    auto *header = new AcPageHeader(
        {.title = QStringLiteral("Project costing"),
         .subtitle = QStringLiteral("Revenue, direct cost and margin per job – tag document lines and stock issues with a project"),
         .actions = {newButton}});
    m_figures = new AcKpiStrip;
    // The tab without a status stands for all projects; the others follow from the enum, so a new
    // status gets its tab without a change here.
    std::vector<AcTabItem<std::optional<ProjectStatus>>> tabs{{std::nullopt, QStringLiteral("All projects")}};
    for (const ProjectStatus status : enumValues<ProjectStatus>())
        tabs.push_back({status, QString(label(status))});
    m_tabs = new AcPivotTabs<std::optional<ProjectStatus>>(tabs, [this](const std::optional<ProjectStatus> &status) { setFilter(status); });
    m_tabs->setObjectName(QStringLiteral("projectsTabs"));
    // The table's tap handler holds a guarded pointer, which turns null when the screen is
    // destroyed; a late tap then does nothing instead of using a dead screen.
    QPointer<ProjectsScreen> alive(this);
    m_table = new AcTable<Project>(
        projectsColumns(m_values),
        {.onTap =
             [alive](const Project &project) {
                 if (alive)
                     (void)pushAcPage(alive, new ProjectDetailScreen(alive->m_ref, project.id));
             },
         .empty = acEmptyState(AcIcon::building, QStringLiteral("No projects"),
                                   QStringLiteral("Create a project for each job, then pick it on invoices, bills, expenses and stock issues "
                                                  "to track its revenue, costs and margin against budget.")),
         .noun = QStringLiteral("project"),
         .key = [](const Project &project) { return project.id; }});
    m_table->setObjectName(QStringLiteral("projectsTable"));

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    // The page margins are set only in this callback, as they depend on whether the phone layout
    // applies.
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    column->addWidget(header);
    column->addWidget(m_figures);
    column->addSpacing(space::k14);
    column->addWidget(m_tabs);
    column->addSpacing(space::k12);
    // The stretch factor of 1 gives the table the spare height, while header, figures and tabs
    // keep their own.
    column->addWidget(acFill(m_table), 1);
    column->addStretch(0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));

    // Makes the tabs show the filter that the first render() is about to apply.
    m_tabs->setSelected(m_filter);
    // The callbacks ignore the value they are given, because render() reads all its sources again;
    // a change in one of them thus never leaves the others out of date.
    m_ref.watch(projectFinancialsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
    render();
}

ProjectsScreen::~ProjectsScreen() = default;

// Serves both the tabs and callers in code. Setting the selection again keeps the tabs in step
// when the change did not come from them.
void ProjectsScreen::setFilter(std::optional<ProjectStatus> status)
{
    m_filter = status;
    m_tabs->setSelected(status);
    render();
}

void ProjectsScreen::newProject()
{
    showProjectDialog(this, std::nullopt);
}

// Safe to repeat at any time, as it rebuilds everything from the providers, the lookups and
// m_filter and adds nothing to earlier results.
void ProjectsScreen::render()
{
    const tk::AsyncValue<KeyedValues<ProjectFinancials>> &financials = m_ref.read(projectFinancialsProvider);
    m_values->money = m_ref.read(moneyProvider);
    // Until the financials have a value the projects are listed all the same, with zero amounts
    // and no margin.
    m_values->financials = financials.value() ? *financials.value() : KeyedValues<ProjectFinancials>{};
    // The key figures and the table use this same list, so choosing a tab changes the totals along
    // with the rows.
    const std::vector<Project> shown = projectsWithStatus(m_lookups.projects(), m_filter);
    // Emptied first, so that names of projects no longer shown do not linger. A project without
    // customer names gets an empty text, which is also its sort key.
    m_values->customers.clear();
    for (const Project &project : shown)
        m_values->customers.insert(project.id, m_lookups.customerNamesOf(project.id).value_or(QString()));
    m_figures->setItems(projectListKpis(shown, m_values->financials, m_values->money));
    // Comes after all of m_values is filled, because the cells and sort keys of the new rows read
    // from it.
    m_table->setRows(shown);
    m_table->body()->viewport()->update(); // figures, customers or money may have changed the cells
}

} // namespace oz::accounting
