/*
 * Connects the employee screens to the repository: loads watch it, while create, update and delete
 * only read it and then invalidate the loaded data they made stale. The filtered list is worked
 * out from employeesProvider in memory and sends no request of its own. A write awaits the server
 * first, so an exception from the repository skips the invalidation and reaches whoever awaits the
 * result.
 */
#include "providers/employee_provider.h"

#include "core/api/api_client.h"
#include "providers/dio_provider.h"

#include <toolkit/state/provider_container.h>

namespace oz {
namespace {

std::shared_ptr<const EmployeeRepository> buildEmployeeRepository(tk::Ref ref)
{
    // The base URL is looked up when the repository is built, not at each request.
    return std::make_shared<const EmployeeRepository>(ref.watch(dioProvider), ApiClient::http().baseUrl());
}

QCoro::Task<Employees> loadEmployees(tk::Ref ref)
{
    // The local shared pointer keeps the repository alive until the request has finished, even if
    // its provider is rebuilt meanwhile.
    const std::shared_ptr<const EmployeeRepository> repo = ref.watch(employeeRepositoryProvider);
    co_return co_await repo->getEmployees();
}

tk::AsyncValue<Employees> buildFilteredEmployees(tk::Ref ref, const FilteredEmployeesParams &params)
{
    return filteredEmployeesOf(ref.watch(employeesProvider), params);
}

QCoro::Task<EmployeeWithAttendance> loadEmployee(tk::Ref ref, const QString &id)
{
    const std::shared_ptr<const EmployeeRepository> repo = ref.watch(employeeRepositoryProvider);
    co_return co_await repo->getEmployee(id);
}

QCoro::Task<EmployeeWithAttendance> createEmployeeWith(tk::Ref ref, const EmployeeSave &save)
{
    // Read, not watched: with a watch, a rebuilt repository would run this build again and send
    // the same create a second time.
    const std::shared_ptr<const EmployeeRepository> repo = ref.read(employeeRepositoryProvider);
    EmployeeWithAttendance created = co_await repo->createEmployee(save.fields);
    // The provider may be gone by the time the server answers. The container is then left alone,
    // but the created employee is still returned.
    if (ref.isAlive())
        ref.container().invalidate(employeesProvider);
    co_return created;
}

QCoro::Task<EmployeeWithAttendance> updateEmployeeWith(tk::Ref ref, const EmployeeSave &save)
{
    const std::shared_ptr<const EmployeeRepository> repo = ref.read(employeeRepositoryProvider);
    // Copied before the wait, because `save` is only a reference and the id is needed again after
    // the coroutine resumes.
    const QString id = save.id;
    EmployeeWithAttendance updated = co_await repo->updateEmployee(save.id, save.fields);
    if (ref.isAlive()) {
        // An employee is held in two places, the full list and the entry under its id; dropping
        // just one would leave the screens disagreeing. Filtered lists follow the full list.
        ref.container().invalidate(employeesProvider);
        ref.container().invalidate(employeeProvider(id));
    }
    co_return updated;
}

QCoro::Task<bool> deleteEmployeeWith(tk::Ref ref, const EmployeeSave &removal)
{
    const std::shared_ptr<const EmployeeRepository> repo = ref.read(employeeRepositoryProvider);
    const QString id = removal.id;
    co_await repo->deleteEmployee(id);
    if (ref.isAlive()) {
        ref.container().invalidate(employeesProvider);
        ref.container().invalidate(employeeProvider(id));
    }
    // The answer is never false: a failed delete leaves as an exception from the wait above, so
    // reaching this line means success.
    co_return true;
}

} // namespace

tk::AsyncValue<Employees> filteredEmployeesOf(const tk::AsyncValue<Employees> &all, const FilteredEmployeesParams &params)
{
    // A state carrying both an earlier list and an error counts as failed and goes on whole, with
    // that list unfiltered. Filtering needs a value and no error.
    if (!all.value() || all.hasError())
        return all;
    return tk::AsyncValue<Employees>::data(params.apply(*all.value()));
}

const tk::Provider<std::shared_ptr<const EmployeeRepository>> employeeRepositoryProvider{
    &buildEmployeeRepository, {.name = "employeeRepositoryProvider"}};

const tk::FutureProvider<Employees> employeesProvider{&loadEmployees, {.name = "employeesProvider"}};

const tk::Family<FilteredEmployeesParams, tk::Provider<tk::AsyncValue<Employees>>> filteredEmployeesProvider{
    &buildFilteredEmployees, {.name = "filteredEmployeesProvider"}};

const tk::Family<QString, tk::FutureProvider<EmployeeWithAttendance>> employeeProvider{&loadEmployee,
                                                                                       {.name = "employeeProvider"}};

const tk::Family<EmployeeSave, tk::FutureProvider<EmployeeWithAttendance>> createEmployeeProvider{
    &createEmployeeWith, {.name = "createEmployeeProvider"}};

const tk::Family<EmployeeSave, tk::FutureProvider<EmployeeWithAttendance>> updateEmployeeProvider{
    &updateEmployeeWith, {.name = "updateEmployeeProvider"}};

const tk::Family<EmployeeSave, tk::FutureProvider<bool>> deleteEmployeeProvider{&deleteEmployeeWith,
                                                                                {.name = "deleteEmployeeProvider"}};

} // namespace oz
