#pragma once
// The production floor's dashboard: four figures, the printer board, today's schedule, the
// production queue by status, the jobs in delivery or installation, and the jobs that need
// attention or run over several print runs.
#include "core/models/dashboard/production_overview.h"
#include "screens/shell/overview/overview_blocks.h"

namespace oz {

class ProductionOverviewView final : public OverviewColumnView
{
    Q_OBJECT
public:
    static constexpr std::size_t kLogisticsRows = 5;
    static constexpr std::size_t kAttentionRows = 4;
    static constexpr QRgb kInstallationTeal = 0xFF0D9488;

    explicit ProductionOverviewView(ScreenTheme theme = {}, QWidget *parent = nullptr);

    void render(const OverviewResponse &response) override;
    void render(const ProductionOverview &overview);

    // "3 runs" for a task with a run number (also for 1), empty without.
    [[nodiscard]] static QString runsText(const TaskSummary &task);
};

} // namespace oz
