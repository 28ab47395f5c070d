#pragma once
// The dashboard of a role without one of its own: three figures, the tasks assigned to the user
// and the projects they take part in, as 210-point cards flowing onto further lines.
#include "core/models/dashboard/minimal_overview.h"
#include "screens/shell/overview/overview_blocks.h"

namespace oz {

class MinimalOverviewView final : public OverviewColumnView
{
    Q_OBJECT
public:
    explicit MinimalOverviewView(ScreenTheme theme = {}, QWidget *parent = nullptr);

    void render(const OverviewResponse &response) override;
    void render(const MinimalOverview &overview);
};

} // namespace oz
