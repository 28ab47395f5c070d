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

// Data once the full list has loaded; before that loading, or the recorded failure.
[[nodiscard]] EmployeeStatuses allEmployeeStatusesOf(const AttendanceState &state);
// What filteredStatusProvider(filter) holds for the statuses `all`: loading and failure pass
// through, data is filtered.
[[nodiscard]] EmployeeStatuses filteredStatusesOf(const EmployeeStatuses &all, const StatusFilter &filter);

extern const tk::Provider<std::shared_ptr<const AttendanceRepository>> attendanceRepositoryProvider;
extern const tk::NotifierProvider<AttendanceNotifier> attendanceNotifierProvider;
extern const tk::Family<QString, tk::Provider<bool>> attendancePendingProvider;
extern const tk::Provider<EmployeeStatuses> allEmployeeStatusProvider;
extern const tk::Family<StatusFilter, tk::Provider<EmployeeStatuses>> filteredStatusProvider;

} // namespace oz
