/*
 * Reads attendance states and posts shift changes through the injected client. The two status
 * reads go through get(), which rejects a bad status, and then take the payload straight from
 * "data". Check-in and check-out share postShift(), which also looks at the envelope's success
 * flag, because a reply with a good status can still refuse the shift.
 */
#include "core/repositories/attendance_repository.h"

#include "core/api/reply_decoding.h"

#include "core/api/intercepted_http_client.h"
#include "core/api/path_segment.h"
#include "core/api/response_status.h"
#include "core/models/attendance/attendance_api_response.h"
#include "core/wire/decode_list_of.h"

#include <stdexcept>

namespace oz {
namespace {

// A decoder of the reply whose payload, under "data", `decode` reads.
template<class Decode>
auto dataOf(Decode decode)
{
    // The closure keeps its own copy of `decode`, so it stays valid after this function returns.
    return [decode](const tk::JsonNode &reply) { return decode(JsonReader(reply, "AttendanceReply").required<tk::JsonNode>("data")); };
}

std::vector<EmployeeStatusInfo> statusesOf(const tk::JsonNode &data)
{
    return decodeListOf(data, "AttendanceReply", "data", &EmployeeStatusInfo::fromJson);
}

// Unlike dataOf(), this gives the whole reply to the envelope, so that postShift() can see the
// success flag. The shift itself lies at "data", then "shift".
AttendanceApiResponse<Shift> shiftEnvelopeOf(const tk::JsonNode &reply)
{
    return AttendanceApiResponse<Shift>::fromJson(reply, [](const tk::JsonNode &data) {
        return JsonReader(data, "AttendanceShift").decodeWith("shift", &Shift::fromJson);
    });
}

} // namespace

AttendanceRepository::AttendanceRepository(std::shared_ptr<InterceptedHttpClient> client, QString baseUrl)
    : m_client(std::move(client)), m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<HttpResponse> AttendanceRepository::get(QString path) const
{
    HttpResponse response = co_await m_client->get(QUrl(m_baseUrl + path));
    requireSuccessStatus(response);
    co_return response;
}

QCoro::Task<std::vector<EmployeeStatusInfo>> AttendanceRepository::getEmployeesStatus() const
{
    const HttpResponse response = co_await get(QStringLiteral("/api/attendance/employees/status"));
    auto decoding = decodeReply(response.body, "Reply", dataOf(&statusesOf));
    co_return co_await decoding;
}

QCoro::Task<EmployeeStatusInfo> AttendanceRepository::getEmployeeStatus(QString employeeId) const
{
    const HttpResponse response = co_await get(QStringLiteral("/api/attendance/employees/%1/status").arg(pathSegment(employeeId)));
    auto decoding = decodeReply(response.body, "Reply", dataOf(&EmployeeStatusInfo::fromJson));
    co_return co_await decoding;
}

QCoro::Task<Shift> AttendanceRepository::checkIn(QString employeeId) const
{
    return postShift(QStringLiteral("/api/attendance/check-in"), std::move(employeeId), "Check-in failed");
}

QCoro::Task<Shift> AttendanceRepository::checkOut(QString employeeId) const
{
    return postShift(QStringLiteral("/api/attendance/check-out"), std::move(employeeId), "Check-out failed");
}

// `failure` is kept as a bare pointer across the awaits, so it must outlive the task; both callers
// pass string literals.
QCoro::Task<Shift> AttendanceRepository::postShift(QString path, QString employeeId, const char *failure) const
{
    tk::Json body = tk::Json::object();
    body["employeeId"] = employeeId.toStdString();
    body["timestamp"] = nullptr;
    const HttpResponse response = co_await m_client->post(QUrl(m_baseUrl + path), std::move(body));
    // A bad status throws here with its own error; the `failure` text is used only for a decoded
    // envelope.
    auto decoding = decodeReply(requireSuccessStatus(response).body, "Reply", &shiftEnvelopeOf);
    const AttendanceApiResponse<Shift> envelope = co_await decoding;
    // A success without a shift fails too, which keeps the dereference below from reading an empty
    // value.
    if (!envelope.success() || !envelope.data())
        throw std::runtime_error(failure);
    co_return *envelope.data();
}

} // namespace oz
