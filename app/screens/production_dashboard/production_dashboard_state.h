#pragma once
// The production dashboard's own state, apart from what the holders hold: the selected filter
// chip ("All" at first; it only decides what "View All" opens), the action button's helper
// (closed) and the refresh timer, which asks for a rebuild every 30 seconds while the page lives
// and stops with it. Made when the page is made, gone with it.
#include "components/dashboard_fab/dashboard_actions_fab.h"

#include <toolkit/async/timer.h>

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace oz {

class ProductionDashboardState final : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kRefreshEvery{30};

    explicit ProductionDashboardState(QObject *parent = nullptr);
    ~ProductionDashboardState() override;

    [[nodiscard]] const QString &selectedFilter() const { return m_selectedFilter; }
    void selectFilter(const QString &label) { m_selectedFilter = label; }
    [[nodiscard]] DashboardActionsFabHelper &fabHelper() { return m_fabHelper; }
    // Starts the timer; every tick calls `rebuild`. Nothing is fetched.
    void startRefresh(std::function<void()> rebuild);
    [[nodiscard]] bool isRefreshing() const { return m_refresh.isActive(); }

private:
    QString m_selectedFilter;
    DashboardActionsFabHelper m_fabHelper;
    tk::Timer m_refresh;
    std::function<void()> m_rebuild;
};

} // namespace oz
