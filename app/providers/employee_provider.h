#pragma once
// The employee directory's providers: the repository over the second HTTP client, all
// employees, the filtered list per key, one employee per id, and the results of a create or an
// update. Each save is a key of its own (EmployeeSave), so each sends its request once; a save
// reloads the lists it changed.
#include "core/repositories/employee_repository.h"
#include "states/employee_save.h"
#include "states/filtered_employees_params.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/provider.h>

#include <memory>
#include <vector>

namespace oz {

using Employees = std::vector<EmployeeWithAttendance>;

[[nodiscard]] std::shared_ptr<const EmployeeRepository> buildEmployeeRepository(tk::Ref ref);
[[nodiscard]] QCoro::Task<Employees> loadEmployees(tk::Ref ref);
// Loading and failure of the full list pass through; its data is filtered.
[[nodiscard]] tk::AsyncValue<Employees> buildFilteredEmployees(tk::Ref ref, const FilteredEmployeesParams &params);
[[nodiscard]] QCoro::Task<EmployeeWithAttendance> loadEmployee(tk::Ref ref, const QString &id);
[[nodiscard]] QCoro::Task<EmployeeWithAttendance> createEmployeeWith(tk::Ref ref, const EmployeeSave &save);
[[nodiscard]] QCoro::Task<EmployeeWithAttendance> updateEmployeeWith(tk::Ref ref, const EmployeeSave &save);

inline const tk::Provider<std::shared_ptr<const EmployeeRepository>> employeeRepositoryProvider{
    &buildEmployeeRepository, {.name = "employeeRepositoryProvider"}};

inline const tk::FutureProvider<Employees> employeesProvider{&loadEmployees, {.name = "employeesProvider"}};

inline const tk::Family<FilteredEmployeesParams, tk::Provider<tk::AsyncValue<Employees>>> filteredEmployeesProvider{
    &buildFilteredEmployees, {.name = "filteredEmployeesProvider"}};

inline const tk::Family<QString, tk::FutureProvider<EmployeeWithAttendance>> employeeProvider{
    &loadEmployee, {.name = "employeeProvider"}};

inline const tk::Family<EmployeeSave, tk::FutureProvider<EmployeeWithAttendance>> createEmployeeProvider{
    &createEmployeeWith, {.name = "createEmployeeProvider"}};

inline const tk::Family<EmployeeSave, tk::FutureProvider<EmployeeWithAttendance>> updateEmployeeProvider{
    &updateEmployeeWith, {.name = "updateEmployeeProvider"}};

} // namespace oz
