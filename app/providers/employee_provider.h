#pragma once
// The employee directory's providers: the repository over the second HTTP client, all
// employees, the filtered list per key, one employee per id, and the results of a create or an
// update, and of a delete. Each save or delete is a key of its own (EmployeeSave; a delete's
// fields are empty), so each sends its request once; a save or a delete reloads the lists it
// changed, a delete only once the server took it.
#include "core/repositories/employee_repository.h"
#include "states/employee_save.h"
#include "states/filtered_employees_params.h"

#include <toolkit/json/json.h>
#include <toolkit/state/async_value.h>
#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/provider.h>

#include <QString>

#include <memory>
#include <vector>

namespace oz {

using Employees = std::vector<EmployeeWithAttendance>;

extern const tk::Provider<std::shared_ptr<const EmployeeRepository>> employeeRepositoryProvider;
extern const tk::FutureProvider<Employees> employeesProvider;
// Loading and failure of the full list pass through; its data is filtered.
[[nodiscard]] tk::AsyncValue<Employees> filteredEmployeesOf(const tk::AsyncValue<Employees> &all, const FilteredEmployeesParams &params);
extern const tk::Family<FilteredEmployeesParams, tk::Provider<tk::AsyncValue<Employees>>> filteredEmployeesProvider;
extern const tk::Family<QString, tk::FutureProvider<EmployeeWithAttendance>> employeeProvider;
extern const tk::Family<EmployeeSave, tk::FutureProvider<EmployeeWithAttendance>> createEmployeeProvider;
extern const tk::Family<EmployeeSave, tk::FutureProvider<EmployeeWithAttendance>> updateEmployeeProvider;
extern const tk::Family<EmployeeSave, tk::FutureProvider<bool>> deleteEmployeeProvider;

} // namespace oz
