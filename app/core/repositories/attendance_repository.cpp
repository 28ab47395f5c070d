#include "core/repositories/attendance_repository.h"

#include "core/api/reply_decoding.h"

#include "core/api/intercepted_http_client.h"
#include "core/api/path_segment.h"
#include "core/api/response_status.h"
#include "core/models/attendance/attendance_api_response.h"

namespace oz {

AttendanceRepository::AttendanceRepository(std::shared_ptr<InterceptedHttpClient> client, QString baseUrl)
    : m_client(std::move(client)), m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<tk::Json> AttendanceRepository::getData(QString path) const
{
    const HttpResponse response = co_await m_client->get(QUrl(m_baseUrl + path));
    const tk::Json reply = replyJson(requireSuccessStatus(response).body);
    const JsonReader r(reply, "AttendanceReply");
    co_return r.required<tk::Json>("data");
}

QCoro::Task<std::vector<EmployeeStatusInfo>> AttendanceRepository::getEmployeesStatus() const
{
    const tk::Json data = co_await getData(QStringLiteral("/api/attendance/employees/status"));
    if (!data.is_array())
        throw DecodeError("AttendanceReply", "data", "is not a list");
    std::vector<EmployeeStatusInfo> statuses;
    statuses.reserve(data.size());
    for (const tk::Json &entry : data)
        statuses.push_back(EmployeeStatusInfo::fromJson(entry));
    co_return statuses;
}

QCoro::Task<EmployeeStatusInfo> AttendanceRepository::getEmployeeStatus(QString employeeId) const
{
    const tk::Json data = co_await getData(QStringLiteral("/api/attendance/employees/%1/status").arg(pathSegment(employeeId)));
    co_return EmployeeStatusInfo::fromJson(data);
}

QCoro::Task<Shift> AttendanceRepository::checkIn(QString employeeId) const
{
    return postShift(QStringLiteral("/api/attendance/check-in"), std::move(employeeId), "Check-in failed");
}

QCoro::Task<Shift> AttendanceRepository::checkOut(QString employeeId) const
{
    return postShift(QStringLiteral("/api/attendance/check-out"), std::move(employeeId), "Check-out failed");
}

QCoro::Task<Shift> AttendanceRepository::postShift(QString path, QString employeeId, const char *failure) const
{
    tk::Json body = tk::Json::object();
    body["employeeId"] = employeeId.toStdString();
    body["timestamp"] = nullptr;
    const HttpResponse response = co_await m_client->post(QUrl(m_baseUrl + path), std::move(body));
    const auto envelope = AttendanceApiResponse<Shift>::fromJson(replyJson(requireSuccessStatus(response).body), [](const tk::Json &data) {
        return JsonReader(data, "AttendanceShift").decodeWith("shift", &Shift::fromJson);
    });
    if (!envelope.success() || !envelope.data())
        throw std::runtime_error(failure);
    co_return *envelope.data();
}

} // namespace oz
