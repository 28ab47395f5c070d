/*
 * Holds the chosen fleet filter, "All" at first, and calls a handed-in rebuild function at every
 * tick of a repeating timer.
 */
#include "screens/production_dashboard/production_dashboard_state.h"

#include "screens/production_dashboard/production_dashboard_figures.h"

namespace oz {

ProductionDashboardState::ProductionDashboardState(QObject *parent)
    : QObject(parent)
    , m_selectedFilter(kAllPrintersFilter)
{
    m_refresh.setSingleShot(false);
    m_refresh.setInterval(kRefreshEvery);
    connect(&m_refresh, &tk::Timer::timeout, this, [this] {
        // Calling an empty std::function would throw.
        if (m_rebuild)
            m_rebuild();
    });
}

ProductionDashboardState::~ProductionDashboardState()
{
    m_refresh.stop();
}

void ProductionDashboardState::startRefresh(std::function<void()> rebuild)
{
    // Stored before the start, so the first tick finds it.
    m_rebuild = std::move(rebuild);
    m_refresh.start();
}

} // namespace oz
