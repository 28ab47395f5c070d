#include "core/repositories/dashboard_repository.h"

#include "core/api/api_client.h"

#include <stdexcept>

namespace oz {

QCoro::Task<OverviewResponse> DashboardRepository::overview()
{
    try {
        const HttpResponse response = co_await ApiClient::http().get(QStringLiteral("/dashboard/overview"));
        if (response.statusCode != 200)
            throw std::runtime_error("Failed to fetch dashboard overview: " + std::to_string(response.statusCode));
        co_return OverviewResponse::fromJson(response.body);
    } catch (const std::exception &error) {
        throw std::runtime_error(std::string("Dashboard overview error: ") + error.what());
    }
}

} // namespace oz
