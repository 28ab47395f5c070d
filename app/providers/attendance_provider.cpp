/*
 * Turns the attendance holder's state into values a view can show, in two steps: the state becomes
 * one asynchronous value, which is then narrowed per filter. Each provider watches the one before
 * it, so a new state passes down the chain by itself. The conversions are plain functions of their
 * arguments and need no scope.
 */
#include "providers/attendance_provider.h"

#include "core/api/api_client.h"
#include "providers/dio_provider.h"

#include <stdexcept>

namespace oz {
namespace {

std::shared_ptr<const AttendanceRepository> buildAttendanceRepository(tk::Ref ref)
{
    return std::make_shared<const AttendanceRepository>(ref.watch(dioProvider), ApiClient::http().baseUrl());
}

EmployeeStatuses buildAllEmployeeStatus(tk::Ref ref)
{
    return allEmployeeStatusesOf(ref.watch(attendanceNotifierProvider));
}

EmployeeStatuses buildFilteredStatus(tk::Ref ref, const StatusFilter &filter)
{
    return filteredStatusesOf(ref.watch(allEmployeeStatusProvider), filter);
}

} // namespace

EmployeeStatuses filteredStatusesOf(const EmployeeStatuses &all, const StatusFilter &filter)
{
    if (!all.value())
        return all;
    return EmployeeStatuses::data(filter.apply(*all.value()));
}

// Loaded is tested first, so a state that has its list and also an error still gives the list; the
// error shows only while there is none. With neither, it counts as loading.
EmployeeStatuses allEmployeeStatusesOf(const AttendanceState &state)
{
    if (state.isLoaded())
        return EmployeeStatuses::data(state.employeeStatuses);
    if (const std::optional<QString> error = state.errorFor())
        return EmployeeStatuses::error(std::make_exception_ptr(std::runtime_error(error->toStdString())));
    return EmployeeStatuses::loading();
}

const tk::Provider<std::shared_ptr<const AttendanceRepository>> attendanceRepositoryProvider{
    &buildAttendanceRepository, {.name = "attendanceRepositoryProvider"}};

const tk::NotifierProvider<AttendanceNotifier> attendanceNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<AttendanceNotifier>(ref.watch(attendanceRepositoryProvider)); },
    {.name = "attendanceNotifierProvider"}};

const tk::Family<QString, tk::Provider<bool>> attendancePendingProvider{
    [](tk::Ref ref, const QString &key) {
        // Selecting the one flag spares watchers a rebuild when other parts of the state change.
        // The key is captured by value because the selector is kept beyond this call.
        return ref.select(attendanceNotifierProvider, [key](const AttendanceState &state) { return state.isPending(key); });
    },
    {.name = "attendancePendingProvider"}};

const tk::Provider<EmployeeStatuses> allEmployeeStatusProvider{&buildAllEmployeeStatus, {.name = "allEmployeeStatusProvider"}};

const tk::Family<StatusFilter, tk::Provider<EmployeeStatuses>> filteredStatusProvider{
    &buildFilteredStatus, {.name = "filteredStatusProvider", .autoDispose = true}};

} // namespace oz
