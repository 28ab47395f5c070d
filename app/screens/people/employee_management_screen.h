#pragma once
// The employees view: every employee of the organization from the employee store, narrowed by
// a search text (as typed), an active/inactive status and a department, in the employees table
// sorted by a clicked heading. The status counts and the departments come from the full list,
// so narrowing never changes them. From the page the user adds and edits employees (the form
// dialog), opens an employee's details and deletes one after a confirmation; the list reloads
// after a save or a delete the server took. Filters and sort start afresh with each page.
#include "components/screen_theme.h"
#include "core/models/employee_with_attendance.h"
#include "screens/people/directory_page.h"
#include "screens/people/sort_field.h"
#include "states/filtered_employees_params.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace oz::people {

class EmployeeDepartmentPicker;

class EmployeeManagementScreen final : public DirectoryPage
{
    Q_OBJECT
public:
    static constexpr int kSearchWidth = 260;

    explicit EmployeeManagementScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const FilteredEmployeesParams &filters() const { return m_filters; }
    [[nodiscard]] EmployeeDepartmentPicker *departmentPicker() const { return m_picker; }
    [[nodiscard]] bool isFiltered() const;
    void clearFilters();
    void showEmployeeModal(const std::optional<EmployeeWithAttendance> &employee = std::nullopt);
    void showEmployeeDetails(const EmployeeWithAttendance &employee);
    void showDeleteConfirmation(const EmployeeWithAttendance &employee);

private:
    void render() override;
    void loadList() override;
    void renderHeader(int total);
    void renderBody(const std::vector<EmployeeWithAttendance> &all, const tk::AsyncValue<std::vector<EmployeeWithAttendance>> &filtered);
    void onSort(SortField field);
    void deleteEmployee(const EmployeeWithAttendance &employee);
    QCoro::Task<> confirmDelete(EmployeeWithAttendance employee);

    tk::Ref m_ref;
    FilteredEmployeesParams m_filters;
    tk::AsyncValue<std::vector<EmployeeWithAttendance>> m_employees = tk::AsyncValue<std::vector<EmployeeWithAttendance>>::loading(); // as its provider last handed it
    SortField m_sortField = SortField::name;
    bool m_ascending = true;
    EmployeeDepartmentPicker *m_picker;
};

} // namespace oz::people
