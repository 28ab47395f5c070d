/*
 * Builds each employee request by hand with a full URL, sends it through the shared intercepted
 * client and unwraps the envelope of the reply. Every request passes through send, which rejects a
 * status outside 2xx before anything is decoded. The calls that return one employee share
 * employeeOf, while the list uses the same envelope decoder with its own payload function. A
 * delete stops after the status check and never looks at the envelope.
 */
#include "core/repositories/employee_repository.h"

#include "core/api/reply_decoding.h"

#include "core/api/intercepted_http_client.h"
#include "core/api/path_segment.h"
#include "core/api/response_status.h"
#include "core/wire/decode_list_of.h"
#include "core/wire/json_reader.h"

#include <stdexcept>

namespace oz {
namespace {

HttpRequest jsonRequest(QByteArray method, QUrl url, const std::optional<tk::Json> &body)
{
    HttpRequest request{.method = std::move(method), .url = std::move(url)};
    // A JSON body and its Content-Type header go together; GET and DELETE pass nullopt and get
    // neither.
    if (body) {
        request.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
        request.body = QByteArray::fromStdString(body->dump());
    }
    return request;
}

// A decoder of the envelope: it fails with `failure` unless the envelope says success, and
// reads the payload under "data" with `decode`.
template<class Decode>
auto dataOf(std::string failure, Decode decode)
{
    // The failure text and the decoder are held by value because decodeReply runs this lambda
    // after dataOf has returned, on a worker thread.
    return [failure = std::move(failure), decode](const tk::JsonNode &reply) {
        const JsonReader envelope(reply, "EmployeeReply");
        // A missing "success" counts as false, so such a reply fails with the caller's text before
        // "data" is read.
        if (!envelope.defaulted<bool>("success", false))
            throw std::runtime_error(failure);
        return decode(envelope.required<tk::JsonNode>("data"));
    };
}

std::vector<EmployeeWithAttendance> employeesOf(const tk::JsonNode &data)
{
    return decodeListOf(data, "EmployeeReply", "data", &EmployeeWithAttendance::fromJson);
}

} // namespace

EmployeeRepository::EmployeeRepository(std::shared_ptr<InterceptedHttpClient> client, QString baseUrl)
    : m_client(std::move(client)), m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<HttpResponse> EmployeeRepository::send(HttpRequest request) const
{
    HttpResponse response = co_await m_client->send(std::move(request));
    requireSuccessStatus(response);
    co_return response;
}

QCoro::Task<EmployeeWithAttendance> EmployeeRepository::employeeOf(HttpRequest request, std::string failure) const
{
    const HttpResponse response = co_await send(std::move(request));
    auto decoding = decodeReply(response.body, "Reply", dataOf(std::move(failure), &EmployeeWithAttendance::fromJson));
    co_return co_await decoding;
}

QCoro::Task<std::vector<EmployeeWithAttendance>> EmployeeRepository::getEmployees() const
{
    HttpRequest request = jsonRequest("GET", QUrl(m_baseUrl + QStringLiteral("/api/employees")), std::nullopt);
    const HttpResponse response = co_await send(std::move(request));
    auto decoding = decodeReply(response.body, "Reply", dataOf("Failed to fetch employees", &employeesOf));
    co_return co_await decoding;
}

QCoro::Task<EmployeeWithAttendance> EmployeeRepository::getEmployee(QString id) const
{
    // pathSegment keeps the id a single segment of the path.
    const QUrl url(m_baseUrl + QStringLiteral("/api/employees/") + pathSegment(id));
    HttpRequest request = jsonRequest("GET", url, std::nullopt);
    std::string failure = "Failed to fetch employee with ID " + id.toStdString();
    auto employee = employeeOf(std::move(request), std::move(failure));
    co_return co_await employee;
}

QCoro::Task<EmployeeWithAttendance> EmployeeRepository::createEmployee(tk::Json fields) const
{
    const QUrl url(m_baseUrl + QStringLiteral("/api/employees"));
    // The field map is copied into a temporary optional that lives until the call returns, which
    // is long enough because jsonRequest dumps it to bytes at once.
    HttpRequest request = jsonRequest("POST", url, fields);
    auto employee = employeeOf(std::move(request), "Failed to create employee");
    co_return co_await employee;
}

QCoro::Task<EmployeeWithAttendance> EmployeeRepository::updateEmployee(QString id, tk::Json fields) const
{
    const QUrl url(m_baseUrl + QStringLiteral("/api/employees/") + pathSegment(id));
    HttpRequest request = jsonRequest("PATCH", url, fields);
    std::string failure = "Failed to update employee " + id.toStdString();
    auto employee = employeeOf(std::move(request), std::move(failure));
    co_return co_await employee;
}

QCoro::Task<> EmployeeRepository::deleteEmployee(QString id) const
{
    const QUrl url(m_baseUrl + QStringLiteral("/api/employees/") + pathSegment(id));
    (void)co_await send(jsonRequest("DELETE", url, std::nullopt));
}

} // namespace oz
