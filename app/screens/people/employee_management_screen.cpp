/*
 * Shows the employees in a searchable, filterable and sortable directory and starts adding,
 * editing, viewing and deleting them. State comes in from two sides, the watched provider
 * (m_employees) and the user's choices (m_filters, m_sortField, m_ascending), and each change ends
 * in a render that draws header, toolbar, picker and body from all of it. Changes that start
 * inside a widget which the render may replace go through renderSoon instead of render. The
 * dialogs do not hand a changed list back; the list is redrawn when the provider reports.
 */
#include "screens/people/employee_management_screen.h"

#include "components/form_kit/error_view.h"
#include "components/toast/app_toast.h"
#include "providers/employee_provider.h"
#include "screens/people/confirm_panel.h"
#include "screens/people/directory_empty_state.h"
#include "screens/people/directory_frame.h"
#include "screens/people/employee_department_picker.h"
#include "screens/people/employee_details_modal.h"
#include "screens/people/employee_directory_rules.h"
#include "screens/people/employee_form_modal.h"
#include "screens/people/employee_form_rules.h"
#include "screens/people/employee_table.h"
#include "screens/people/employee_table_footer.h"
#include "screens/people/employees_header.h"
#include "screens/people/loading_table.h"
#include "screens/people/people_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/state/provider_container.h>

#include <QTimer>
#include <QVBoxLayout>

namespace oz::people {
namespace {

// The keys are what the chips report into m_filters.status, and "all" is the value that isFiltered
// takes as no filter. Changing a key here means changing it there too.
std::vector<DirectoryChipEntry> employeeStatusChips(const EmployeeStatusCounts &counts)
{
    return {{.key = QStringLiteral("all"), .label = QStringLiteral("All"), .count = counts.all},
            {.key = QStringLiteral("active"), .label = QStringLiteral("Active"), .count = counts.active},
            {.key = QStringLiteral("inactive"), .label = QStringLiteral("Inactive"), .count = counts.inactive}};
}

} // namespace

// The toolbar callbacks are handed to the base class before m_filters and the other members are
// constructed. They may be stored at that point, but must not run until this constructor's member
// list is done.
EmployeeManagementScreen::EmployeeManagementScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : DirectoryPage(QStringLiteral("Search name, email or ID\u2026"),
                    {.search =
                         [this](const QString &text) {
                             m_filters.search = text;
                             render();
                         },
                     .choose =
                         [this](const QString &key) {
                             m_filters.status = key;
                             renderSoon(); // the tapped chip goes with the render
                         }},
                    std::move(theme), parent)
    , m_ref(std::move(ref))
    , m_picker(new EmployeeDepartmentPicker(
          [this](const QString &value) {
              m_filters.department = value;
              renderSoon(); // the picker is inside its own change
          },
          m_theme))
{
    setObjectName(QStringLiteral("employeeManagementScreen"));
    toolbar()->setSearchWidth(kSearchWidth);
    toolbar()->setTrailing(m_picker);
    // Each report replaces m_employees before rendering, since render reads the member and not the
    // argument.
    m_ref.watch(employeesProvider, this, [this](const tk::AsyncValue<Employees> &employees) {
        m_employees = employees;
        render();
    });
}

void EmployeeManagementScreen::loadList()
{
    // The watch asked for the list already; a page opened again reads it from the store.
}

// True as soon as one of the three differs from its neutral value: an empty search, or "all" for
// status and department.
bool EmployeeManagementScreen::isFiltered() const
{
    return !m_filters.search.isEmpty() || m_filters.status != QLatin1String("all") || m_filters.department != QLatin1String("all");
}

void EmployeeManagementScreen::clearFilters()
{
    // Status and department are reset before the search, because clearing the search already
    // renders and would otherwise draw the old choices once more. The render at the end draws the
    // reset chips and picker even if the search was empty to begin with.
    m_filters.status = QStringLiteral("all");
    m_filters.department = QStringLiteral("all");
    toolbar()->clearSearch(); // renders with the empty search
    render();
}

void EmployeeManagementScreen::render()
{
    // Gives the reference below an empty list that outlives the statement. It is used while no
    // value has arrived and also when the state holds an error, so old rows are not shown beside a
    // failure.
    static const Employees none;
    const Employees &employees = m_employees.value() && !m_employees.hasError() ? *m_employees.value() : none;
    renderHeader(int(employees.size()));
    // Counts and departments come from the whole list, not the filtered one: with 10 employees of
    // whom 2 match the search, "All" still says 10.
    toolbar()->render(employeeStatusChips(employeeStatusCounts(employees)), m_filters.status, narrow());
    // Called with the employees, so this is not the argument-free employeeDepartments that lists
    // the form's fixed choices.
    m_picker->render(employeeDepartments(employees), m_filters.department);
    renderBody(employees, filteredEmployeesOf(m_employees, m_filters));
}

void EmployeeManagementScreen::renderHeader(int total)
{
    const EmployeesHeader::Params params{.total = total, .narrow = narrow()};
    // The header is rebuilt only when the total or the narrow layout has changed, so typing in the
    // search leaves it alone. The cast gives null when no EmployeesHeader is set yet, and then one
    // is made.
    if (auto *shown = qobject_cast<EmployeesHeader *>(frame()->header()); shown && shown->params() == params)
        return;
    frame()->setHeader(new EmployeesHeader(params,
                                           {.exportList = [] { AppToast::info(QStringLiteral("Export functionality coming soon")); },
                                            .add = [this] { showEmployeeModal(); }},
                                           m_theme));
}

// Works in two steps: choose the kind of body and replace the widget if takeBody says so, then
// fill whatever table and footer are in place. `all` tells whether there are records at all,
// `filtered` which of them to show.
void EmployeeManagementScreen::renderBody(const Employees &all, const tk::AsyncValue<Employees> &filtered)
{
    const Employees visible = filtered.value() && !filtered.hasError() ? *filtered.value() : Employees{};
    const tk::AsyncValue<Employees> &list = m_employees;
    // hasRecords and anyVisible are kept apart so that a list without employees can be told from
    // one whose employees are all filtered out.
    const DirectoryBodyChoice choice = chooseDirectoryBody({.loading = list.isLoading(),
                                                            .hasRecords = !all.empty(),
                                                            .error = list.hasError() ? std::optional(employeeFailureText(list.errorMessage())) : std::nullopt,
                                                            .anyVisible = !visible.empty()});
    DirectoryFrame *directory = frame();
    if (takeBody(choice)) {
        switch (choice.kind) {
        case DirectoryBodyKind::loading:
            directory->setBody(new LoadingTable(memberLoadingRows(), m_theme));
            break;
        case DirectoryBodyKind::error:
            // Retrying invalidates the provider; the watch set up in the constructor then brings
            // the new state and renders it.
            directory->setBody(new ErrorView(QStringLiteral("Failed to load employees"), choice.error,
                                             [this] { m_ref.container().invalidate(employeesProvider); }));
            break;
        case DirectoryBodyKind::table:
        // Table and grid share one pane, with the table taking the spare height and the footer
        // below it. The rows are not filled here but after the switch.
        case DirectoryBodyKind::grid: {
            auto *pane = new QWidget;
            auto *column = new QVBoxLayout(pane);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            column->addWidget(new EmployeeTable([this](SortField field) { onSort(field); },
                                                {.view = [this](const EmployeeWithAttendance &e) { showEmployeeDetails(e); },
                                                 .edit = [this](const EmployeeWithAttendance &e) { showEmployeeModal(e); },
                                                 .remove = [this](const EmployeeWithAttendance &e) { showDeleteConfirmation(e); }},
                                                m_theme),
                              1);
            column->addWidget(new EmployeeTableFooter([this] { clearFilters(); }, m_theme));
            directory->setBody(pane);
            break;
        }
        case DirectoryBodyKind::empty:
            // The wording for "no match" needs both the choice and a filter that is still set;
            // otherwise the page invites the user to add an employee.
            directory->setBody(new DirectoryEmptyState(choice.filtered && isFiltered(),
                                                       {.icon = AppIcon::People,
                                                        .emptyTitle = QStringLiteral("No employees yet"),
                                                        .emptyLine = QStringLiteral("Add your first employee to get started"),
                                                        .filteredTitle = QStringLiteral("No matching employees"),
                                                        .filteredLine = QStringLiteral("Try a different search or filter"),
                                                        .actionLabel = QStringLiteral("Add employee")},
                                                       [this] { clearFilters(); }, [this] { showEmployeeModal(); }, m_theme));
            break;
        }
    }
    // Also runs when the body was kept, which is how a new search or sort order reaches an
    // existing table. Loading, error and empty bodies hold neither child, so both lookups give
    // null and nothing is drawn.
    if (QWidget *body = directory->body()) {
        if (auto *table = body->findChild<EmployeeTable *>())
            table->render(sortEmployees(visible, m_sortField, m_ascending), m_sortField, m_ascending);
        if (auto *footer = body->findChild<EmployeeTableFooter *>())
            footer->render(int(visible.size()), int(all.size()), isFiltered());
    }
}

void EmployeeManagementScreen::onSort(SortField field)
{
    // Has to be worked out before m_sortField is overwritten. A second press on the same heading
    // flips the order and a new heading starts ascending: name ascending, then name descending,
    // then role ascending.
    m_ascending = field == m_sortField ? !m_ascending : true;
    m_sortField = field;
    renderSoon(); // the heading's own click goes first
}

// Without an employee the form opens for adding, with one for editing.
void EmployeeManagementScreen::showEmployeeModal(const std::optional<EmployeeWithAttendance> &employee)
{
    // A saved form reloads the list itself, through the store.
    (void)EmployeeFormModal::open(this, m_ref, employee, m_theme);
}

void EmployeeManagementScreen::showEmployeeDetails(const EmployeeWithAttendance &employee)
{
    (void)EmployeeDetailsModal::open(this, employee, m_theme);
}

// Starts the coroutine and returns at once; the question is answered later.
void EmployeeManagementScreen::showDeleteConfirmation(const EmployeeWithAttendance &employee)
{
    tk::launch(this, confirmDelete(employee));
}

// Takes the employee by value, because the coroutine is suspended while the panel is open and the
// caller's reference may be gone by the time it resumes.
QCoro::Task<> EmployeeManagementScreen::confirmDelete(EmployeeWithAttendance employee)
{
    const ConfirmPanel::Texts texts{.title = QStringLiteral("Delete employee"),
                                    .message = QStringLiteral("Are you sure you want to delete ") + employee.name +
                                               QStringLiteral("? This action cannot be undone."),
                                    .confirmLabel = QStringLiteral("Delete")};
    const std::any result = co_await tk::guarded(this, ConfirmPanel::open(this, texts, m_theme));
    // The pointer form of any_cast gives null when the result is empty or not a bool, so a panel
    // dismissed without an answer deletes nothing.
    if (const bool *confirmed = std::any_cast<bool>(&result); confirmed && *confirmed)
        deleteEmployee(employee);
}

void EmployeeManagementScreen::deleteEmployee(const EmployeeWithAttendance &employee)
{
    // Copied for the toast, since the listener can run after the `employee` reference has ended.
    const QString name = employee.name;
    // Nothing is removed from m_employees here; the listener just reports the outcome. It skips
    // loading states, and fireImmediately covers an outcome that is there already when listening
    // starts.
    m_ref.listen(
        deleteEmployeeProvider(EmployeeSave::of(employee.id, {})), this,
        [name](const tk::AsyncValue<bool> &, const tk::AsyncValue<bool> &next) {
            if (next.isLoading())
                return;
            if (next.hasError())
                AppToast::error(employeeSaveFailureText(next.errorMessage()));
            else
                AppToast::success(QStringLiteral("Deleted ") + name);
        },
        {.fireImmediately = true});
}

} // namespace oz::people
