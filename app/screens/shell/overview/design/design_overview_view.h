#pragma once
// The design role's dashboard: four figures, the designer's queue by status under the tasks sent
// back for revision, the work not yet ready to hand to production, the tasks waiting on the
// client or blocked, and the deadlines of the next seven days. What falls into each list is the
// server's choice; the view counts, cuts and colours it.
#include "core/models/dashboard/design_overview.h"
#include "screens/shell/overview/overview_blocks.h"

namespace oz {

class DesignOverviewView final : public OverviewColumnView
{
    Q_OBJECT
public:
    static constexpr std::size_t kCaptionRows = 4;
    static constexpr int kDeadlineRows = 8;

    explicit DesignOverviewView(ScreenTheme theme = {}, QWidget *parent = nullptr);

    void render(const OverviewResponse &response) override;
    void render(const DesignOverview &overview);

private:
    [[nodiscard]] QWidget *queueBlock(const DesignQueue &queue) const;
};

} // namespace oz
