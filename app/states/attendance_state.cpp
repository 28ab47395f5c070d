/*
 * Each change copies the whole state, alters the copy and returns it, so a state already handed
 * out stays as it was. A request key enters the pending set on start and leaves it on success or
 * failure.
 */
#include "states/attendance_state.h"

#include "states/attendance_keys.h"

#include <algorithm>

namespace oz {

bool AttendanceState::isLoaded() const
{
    return loaded.contains(AttendanceKeys::statuses);
}

std::optional<QString> AttendanceState::errorFor() const
{
    const auto found = errors.find(AttendanceKeys::statuses);
    if (found == errors.end())
        return std::nullopt;
    return found->second;
}

// Drops the last error as the retry begins, but keeps the key in loaded, so data from an earlier
// success still counts.
AttendanceState AttendanceState::started(const QString &key) const
{
    AttendanceState next = *this;
    next.pending.insert(key);
    next.errors.erase(key);
    return next;
}

// Leaves errors alone: started() has already cleared the key's.
AttendanceState AttendanceState::succeeded(const QString &key) const
{
    AttendanceState next = *this;
    next.pending.erase(key);
    next.loaded.insert(key);
    return next;
}

AttendanceState AttendanceState::failed(const QString &key, QString text) const
{
    AttendanceState next = *this;
    next.pending.erase(key);
    next.errors[key] = std::move(text);
    return next;
}

AttendanceState AttendanceState::withStatus(EmployeeStatusInfo status) const
{
    AttendanceState next = *this;
    const auto held = std::find_if(next.employeeStatuses.begin(), next.employeeStatuses.end(),
                                   [&status](const EmployeeStatusInfo &info) { return info.id == status.id; });
    if (held == next.employeeStatuses.end())
        next.employeeStatuses.push_back(std::move(status));
    else
        *held = std::move(status);
    return next;
}

AttendanceState AttendanceState::withShift(Shift shift) const
{
    AttendanceState next = *this;
    // Copied first, so that the key does not refer into the shift being moved.
    const QString id = shift.id;
    next.shifts.insert_or_assign(id, std::move(shift));
    return next;
}

} // namespace oz
