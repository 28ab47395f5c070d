#pragma once
// The employee directory's requests over the second HTTP client: list, one employee, create,
// update (PATCH) and delete. Every reply is an envelope whose "success" must be true, the payload under
// "data". The field maps of create and update come from the employee form and go unchanged.
#include "core/api/http_request.h"
#include "core/api/http_response.h"
#include "core/models/employee_with_attendance.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace oz {

class InterceptedHttpClient;

class EmployeeRepository final
{
public:
    EmployeeRepository(std::shared_ptr<InterceptedHttpClient> client, QString baseUrl);

    [[nodiscard]] QCoro::Task<std::vector<EmployeeWithAttendance>> getEmployees() const;
    [[nodiscard]] QCoro::Task<EmployeeWithAttendance> getEmployee(QString id) const;
    [[nodiscard]] QCoro::Task<EmployeeWithAttendance> createEmployee(tk::Json fields) const;
    [[nodiscard]] QCoro::Task<EmployeeWithAttendance> updateEmployee(QString id, tk::Json fields) const;
    // Succeeds on any 2xx reply, whatever its body says; any other status fails.
    [[nodiscard]] QCoro::Task<> deleteEmployee(QString id) const;

private:
    // The reply to `request`; a status outside 200 to 299 fails before the body is read.
    [[nodiscard]] QCoro::Task<HttpResponse> send(HttpRequest request) const;
    // The one employee the reply to `request` carries; fails with `failure` unless it says success.
    [[nodiscard]] QCoro::Task<EmployeeWithAttendance> employeeOf(HttpRequest request, std::string failure) const;

    std::shared_ptr<InterceptedHttpClient> m_client;
    QString m_baseUrl;
};

} // namespace oz
