/*
 * Passes the attendance requests through one helper that records each as pending, loaded or failed
 * under its key. The public methods then merge the result into the state in a second publish, so a
 * key can read as loaded just before its data appears. A check-in or check-out also starts a
 * background reload of that employee. Polling repeats the full load from a timer that exists only
 * between start and stop.
 */
#include "notifiers/attendance_notifier.h"

#include "states/attendance_keys.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/timer.h>

namespace oz {
namespace {

// Runs `request` under `key`: pending while it runs, loaded once it succeeds, its failure text
// kept under the key until the key runs again; the failure still reaches the caller.
template<class T, class Holder, class Publish>
QCoro::Task<T> runUnderKey(Holder *holder, QString key, QCoro::Task<T> request, Publish publish)
{
    // Being a free function, this helper changes the state through the callback, and it reads the
    // holder's state anew each time so that requests under other keys keep their marks.
    publish(holder->state().started(key));
    try {
        T result = co_await tk::guarded(holder, std::move(request));
        publish(holder->state().succeeded(key));
        co_return result;
    } catch (const std::exception &error) {
        publish(holder->state().failed(key, QString::fromUtf8(error.what())));
        throw;
    }
}

// Lets a background load end quietly, since no caller is there to take its exception.
template<class T>
QCoro::Task<> ignoreFailure(QCoro::Task<T> task)
{
    try {
        // A void task has no value to discard, so the two cases are awaited separately.
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            (void)co_await std::move(task);
    } catch (const std::exception &) {
        // Already recorded under its key by runUnderKey.
    }
}

} // namespace

AttendanceNotifier::AttendanceNotifier(std::shared_ptr<const AttendanceRepository> repo)
    : StateNotifier(AttendanceState{}), m_repo(std::move(repo))
{
}

AttendanceNotifier::~AttendanceNotifier() = default;

QCoro::Task<> AttendanceNotifier::fetchAllEmployeeStatuses()
{
    auto publish = [this](AttendanceState next) { setState(std::move(next)); };
    auto request = m_repo->getEmployeesStatus();
    std::vector<EmployeeStatusInfo> statuses =
        co_await runUnderKey(this, AttendanceKeys::statuses, std::move(request), publish);
    // Copied after the wait: a copy taken earlier would undo what other requests published in the
    // meantime.
    AttendanceState next = state();
    next.employeeStatuses = std::move(statuses);
    setState(std::move(next));
}

QCoro::Task<EmployeeStatusInfo> AttendanceNotifier::fetchEmployeeStatus(QString employeeId)
{
    auto publish = [this](AttendanceState next) { setState(std::move(next)); };
    auto request = m_repo->getEmployeeStatus(employeeId);
    EmployeeStatusInfo status = co_await runUnderKey(this, AttendanceKeys::status(employeeId), std::move(request), publish);
    setState(state().withStatus(status));
    co_return status;
}

QCoro::Task<Shift> AttendanceNotifier::checkIn(QString employeeId)
{
    return recordShift(std::move(employeeId), true);
}

QCoro::Task<Shift> AttendanceNotifier::checkOut(QString employeeId)
{
    return recordShift(std::move(employeeId), false);
}

QCoro::Task<Shift> AttendanceNotifier::recordShift(QString employeeId, bool checkingIn)
{
    auto publish = [this](AttendanceState next) { setState(std::move(next)); };
    // Both directions share the employee's one key, so a screen sees a single busy or failed mark
    // for the pair.
    auto request = checkingIn ? m_repo->checkIn(employeeId) : m_repo->checkOut(employeeId);
    Shift shift = co_await runUnderKey(this, AttendanceKeys::checkInOut(employeeId), std::move(request), publish);
    setState(state().withShift(shift));
    // Before the first full load there is no list to bring up to date.
    if (state().isLoaded())
        launchStatusRefresh(employeeId);
    co_return shift;
}

void AttendanceNotifier::launchFullLoad()
{
    tk::launch(this, ignoreFailure(fetchAllEmployeeStatuses()));
}

void AttendanceNotifier::launchStatusRefresh(QString employeeId)
{
    tk::launch(this, ignoreFailure(fetchEmployeeStatus(std::move(employeeId))));
}

void AttendanceNotifier::startStatusPolling(std::chrono::milliseconds interval)
{
    // Starting again replaces the running timer, so there is at most one.
    stopStatusPolling();
    // The timer's first tick comes a full interval later, so the first load is started by hand.
    launchFullLoad();
    m_timer = new tk::Timer(this);
    m_timer->setSingleShot(false);
    connect(m_timer, &tk::Timer::timeout, this, [this] {
        // The test is on the key, so a full load started elsewhere also holds the tick back. With
        // a 15 s interval and a load of 20 s, the tick at 15 s is skipped and the one at 30 s
        // loads.
        if (!state().isPending(AttendanceKeys::statuses))
            launchFullLoad();
    });
    m_timer->start(interval);
}

void AttendanceNotifier::stopStatusPolling()
{
    // Makes stopping harmless when polling never started or has already stopped.
    if (!m_timer)
        return;
    m_timer->stop();
    delete m_timer;
    // The null pointer is what marks polling as stopped for the next start or stop.
    m_timer = nullptr;
}

void AttendanceNotifier::onDisposed()
{
    // The timer goes first, so that no tick starts a load once the base class has disposed of the
    // notifier.
    stopStatusPolling();
    StateNotifier::onDisposed();
}

} // namespace oz
