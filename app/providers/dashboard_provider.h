#pragma once
// The role dashboard of the signed-in scope: loaded on first watch and kept, answer or failure,
// until a screen invalidates it to refresh.
#include "core/repositories/dashboard_repository.h"

#include <toolkit/state/future_provider.h>

namespace oz {

extern const tk::FutureProvider<OverviewResponse> dashboardOverviewProvider;

} // namespace oz
