#pragma once
// The attendance desk's requests over the second HTTP client (which adds the signed-in user's
// headers): every employee's status, one employee's status, check-in and check-out. The server
// stamps the time of a check-in or check-out. Held by attendanceRepositoryProvider.
#include "core/api/http_response.h"
#include "core/models/attendance/employee_status_info.h"
#include "core/models/attendance/shift.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace oz {

class InterceptedHttpClient;

class AttendanceRepository final
{
public:
    AttendanceRepository(std::shared_ptr<InterceptedHttpClient> client, QString baseUrl);

    [[nodiscard]] QCoro::Task<std::vector<EmployeeStatusInfo>> getEmployeesStatus() const;
    [[nodiscard]] QCoro::Task<EmployeeStatusInfo> getEmployeeStatus(QString employeeId) const;
    // Fail "Check-in failed" / "Check-out failed" unless the envelope says success.
    [[nodiscard]] QCoro::Task<Shift> checkIn(QString employeeId) const;
    [[nodiscard]] QCoro::Task<Shift> checkOut(QString employeeId) const;

private:
    // The reply of a GET; a status outside 200 to 299 fails before the body is read.
    [[nodiscard]] QCoro::Task<HttpResponse> get(QString path) const;
    [[nodiscard]] QCoro::Task<Shift> postShift(QString path, QString employeeId, const char *failure) const;

    std::shared_ptr<InterceptedHttpClient> m_client;
    QString m_baseUrl;
};

} // namespace oz
