#pragma once
// The administrator's dashboard: the summary bar, the pipeline card and six panels (printer
// fleet, projects at risk, recent activity, low stock, team workload, top clients). Wide, the
// panels stand in two columns of three fifths and two fifths; narrow, in one. Everything is
// drawn from the one record it was last given; nothing in it opens anything.
#include "components/screen_theme.h"
#include "core/models/dashboard/admin_overview.h"
#include "screens/shell/overview/overview_role_view.h"

#include <array>

namespace oz {

class AdminPanel;
class AdminPipelinePanel;
class AdminSummaryBar;

class AdminOverviewView final : public OverviewRoleView
{
    Q_OBJECT
public:
    enum class Panel { printerFleet, projectsAtRisk, recentActivity, lowStock, teamWorkload, topClients };
    static constexpr int kGap = 16;
    static constexpr int kFoot = 20;

    explicit AdminOverviewView(ScreenTheme theme = {}, QWidget *parent = nullptr);

    void render(const OverviewResponse &response) override;
    void render(const AdminOverview &overview);
    void setNarrow(bool narrow) override;

    [[nodiscard]] int columns() const { return m_narrow ? 1 : 2; }
    [[nodiscard]] const AdminSummaryBar *summaryBar() const { return m_summary; }
    [[nodiscard]] const AdminPipelinePanel *pipelinePanel() const { return m_pipeline; }
    [[nodiscard]] const AdminPanel *panel(Panel which) const { return m_panels[std::size_t(which)]; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return layOut(width, false); }
    [[nodiscard]] QSize sizeHint() const override { return {1100, heightForWidth(1100)}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the parts in `width` when `place` is set; returns the height they take.
    int layOut(int width, bool place) const;
    void relayOut();

    ScreenTheme m_theme;
    AdminSummaryBar *m_summary;
    AdminPipelinePanel *m_pipeline;
    std::array<AdminPanel *, 6> m_panels{};
    bool m_narrow = false;
};

} // namespace oz
