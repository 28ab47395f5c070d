#pragma once
// Holds the attendance desk's state: loads all statuses or one, checks employees in and out,
// and polls the full list on the toolkit's timer while the desk is open. Every request runs
// under a key, so screens can show each one busy or failed; failures also reach the caller.
// Owned by attendanceNotifierProvider, which stops the polling when it is disposed.
#include "core/repositories/attendance_repository.h"
#include "states/attendance_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace tk {
class Timer;
}

namespace oz {

class AttendanceNotifier final : public tk::StateNotifier<AttendanceState>
{
public:
    static constexpr std::chrono::seconds kPollingInterval{15};

    explicit AttendanceNotifier(std::shared_ptr<const AttendanceRepository> repo);
    ~AttendanceNotifier() override;

    [[nodiscard]] QCoro::Task<> fetchAllEmployeeStatuses();
    [[nodiscard]] QCoro::Task<EmployeeStatusInfo> fetchEmployeeStatus(QString employeeId);
    [[nodiscard]] QCoro::Task<Shift> checkIn(QString employeeId);
    [[nodiscard]] QCoro::Task<Shift> checkOut(QString employeeId);

    // Loads at once, then every `interval`; a tick is skipped while the full load still runs.
    void startStatusPolling(std::chrono::milliseconds interval = kPollingInterval);
    void stopStatusPolling();

private:
    [[nodiscard]] QCoro::Task<Shift> recordShift(QString employeeId, bool checkingIn);
    // A background load: its failure is already in the state under its key.
    void launchFullLoad();
    void launchStatusRefresh(QString employeeId);
    void onDisposed() override;

    std::shared_ptr<const AttendanceRepository> m_repo;
    tk::Timer *m_timer = nullptr;
};

} // namespace oz
