#include "core/repositories/employee_repository.h"

#include "core/api/reply_decoding.h"

#include "core/api/intercepted_http_client.h"
#include "core/api/path_segment.h"
#include "core/api/response_status.h"
#include "core/wire/json_reader.h"

#include <stdexcept>

namespace oz {
namespace {

HttpRequest jsonRequest(QByteArray method, QUrl url, const std::optional<tk::Json> &body)
{
    HttpRequest request{.method = std::move(method), .url = std::move(url)};
    if (body) {
        request.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
        request.body = QByteArray::fromStdString(body->dump());
    }
    return request;
}

} // namespace

EmployeeRepository::EmployeeRepository(std::shared_ptr<InterceptedHttpClient> client, QString baseUrl)
    : m_client(std::move(client)), m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<tk::Json> EmployeeRepository::dataOf(HttpRequest request, std::string failure) const
{
    const HttpResponse response = co_await m_client->send(std::move(request));
    const tk::Json reply = replyJson(requireSuccessStatus(response).body);
    const JsonReader envelope(reply, "EmployeeReply");
    if (!envelope.defaulted<bool>("success", false))
        throw std::runtime_error(failure);
    co_return envelope.required<tk::Json>("data");
}

QCoro::Task<std::vector<EmployeeWithAttendance>> EmployeeRepository::getEmployees() const
{
    HttpRequest request = jsonRequest("GET", QUrl(m_baseUrl + QStringLiteral("/api/employees")), std::nullopt);
    const tk::Json data = co_await dataOf(std::move(request), "Failed to fetch employees");
    if (!data.is_array())
        throw DecodeError("EmployeeReply", "data", "is not a list");
    std::vector<EmployeeWithAttendance> employees;
    employees.reserve(data.size());
    for (const tk::Json &entry : data)
        employees.push_back(EmployeeWithAttendance::fromJson(entry));
    co_return employees;
}

QCoro::Task<EmployeeWithAttendance> EmployeeRepository::getEmployee(QString id) const
{
    const QUrl url(m_baseUrl + QStringLiteral("/api/employees/") + pathSegment(id));
    HttpRequest request = jsonRequest("GET", url, std::nullopt);
    std::string failure = "Failed to fetch employee with ID " + id.toStdString();
    const tk::Json data = co_await dataOf(std::move(request), std::move(failure));
    co_return EmployeeWithAttendance::fromJson(data);
}

QCoro::Task<EmployeeWithAttendance> EmployeeRepository::createEmployee(tk::Json fields) const
{
    const QUrl url(m_baseUrl + QStringLiteral("/api/employees"));
    HttpRequest request = jsonRequest("POST", url, fields);
    const tk::Json data = co_await dataOf(std::move(request), "Failed to create employee");
    co_return EmployeeWithAttendance::fromJson(data);
}

QCoro::Task<EmployeeWithAttendance> EmployeeRepository::updateEmployee(QString id, tk::Json fields) const
{
    const QUrl url(m_baseUrl + QStringLiteral("/api/employees/") + pathSegment(id));
    HttpRequest request = jsonRequest("PATCH", url, fields);
    std::string failure = "Failed to update employee " + id.toStdString();
    const tk::Json data = co_await dataOf(std::move(request), std::move(failure));
    co_return EmployeeWithAttendance::fromJson(data);
}

} // namespace oz
