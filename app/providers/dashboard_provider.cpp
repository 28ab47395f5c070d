/*
 * Loads the dashboard figures through a static repository call; it watches no provider, so no
 * other provider's change reloads them.
 */
#include "providers/dashboard_provider.h"

namespace oz {

const tk::FutureProvider<OverviewResponse> dashboardOverviewProvider{[](tk::Ref) { return DashboardRepository::overview(); },
                                                                     {.name = "dashboardOverviewProvider"}};

} // namespace oz
