#pragma once
// The attendance desk's providers: the repository over the second HTTP client, the holder
// (its polling stops when the scope is disposed), whether one request key is busy, every
// employee's status as an asynchronous value, and the filtered statuses per filter.
#include "core/repositories/attendance_repository.h"
#include "notifiers/attendance_notifier.h"
#include "states/status_filter.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/family.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>
#include <vector>

namespace oz {

using EmployeeStatuses = tk::AsyncValue<std::vector<EmployeeStatusInfo>>;

[[nodiscard]] std::shared_ptr<const AttendanceRepository> buildAttendanceRepository(tk::Ref ref);
// Data once the full list has loaded; before that loading, or the recorded failure.
[[nodiscard]] EmployeeStatuses allEmployeeStatusesOf(const AttendanceState &state);
[[nodiscard]] EmployeeStatuses buildAllEmployeeStatus(tk::Ref ref);
[[nodiscard]] EmployeeStatuses buildFilteredStatus(tk::Ref ref, const StatusFilter &filter);

inline const tk::Provider<std::shared_ptr<const AttendanceRepository>> attendanceRepositoryProvider{
    &buildAttendanceRepository, {.name = "attendanceRepositoryProvider"}};

inline const tk::NotifierProvider<AttendanceNotifier> attendanceNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<AttendanceNotifier>(ref.watch(attendanceRepositoryProvider)); },
    {.name = "attendanceNotifierProvider"}};

inline const tk::Family<QString, tk::Provider<bool>> attendancePendingProvider{
    [](tk::Ref ref, const QString &key) {
        return ref.select(attendanceNotifierProvider, [key](const AttendanceState &state) { return state.isPending(key); });
    },
    {.name = "attendancePendingProvider"}};

inline const tk::Provider<EmployeeStatuses> allEmployeeStatusProvider{&buildAllEmployeeStatus,
                                                                       {.name = "allEmployeeStatusProvider"}};

inline const tk::Family<StatusFilter, tk::Provider<EmployeeStatuses>> filteredStatusProvider{
    &buildFilteredStatus, {.name = "filteredStatusProvider", .autoDispose = true}};

} // namespace oz
