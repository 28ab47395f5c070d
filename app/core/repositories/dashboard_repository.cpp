/*
 * Fetches the role dashboard with one GET, decodes the body through decodeReply and puts one
 * common prefix before every std::exception raised on the way, its own status error included.
 */
#include "core/repositories/dashboard_repository.h"

#include "core/api/api_client.h"
#include "core/api/reply_decoding.h"

#include <stdexcept>

namespace oz {
namespace {

OverviewResponse overviewOf(const tk::JsonNode &reply)
{
    return OverviewResponse::fromJson(reply);
}

} // namespace

QCoro::Task<OverviewResponse> DashboardRepository::overview()
{
    try {
        const HttpResponse response = co_await ApiClient::http().get(QStringLiteral("/dashboard/overview"));
        if (response.statusCode != 200)
            throw std::runtime_error("Failed to fetch dashboard overview: " + std::to_string(response.statusCode));
        auto decoding = decodeReply(response.body, "OverviewResponse", &overviewOf);
        co_return co_await decoding;
    } catch (const std::exception &error) {
        // A 500 reply reads "Dashboard overview error: Failed to fetch dashboard overview: 500".
        throw std::runtime_error(std::string("Dashboard overview error: ") + error.what());
    }
}

} // namespace oz
