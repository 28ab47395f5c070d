#pragma once
// The role dashboard of the overview page. No instances. Every failure reads
// "Dashboard overview error: " followed by what went wrong.
#include "core/models/dashboard/overview_response.h"

#include <QCoro/QCoroTask>

namespace oz {

class DashboardRepository final
{
public:
    DashboardRepository() = delete;

    // GET "/dashboard/overview"; only 200 is decoded.
    [[nodiscard]] static QCoro::Task<OverviewResponse> overview();
};

} // namespace oz
