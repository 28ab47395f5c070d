/*
 * Feeds one dashboard record to a summary bar, a pipeline card and six panels, and positions them
 * by hand instead of through a Qt layout. Panel values double as indexes into m_panels, which the
 * constructor fills before the first render. Each render or change of narrowness ends in relayOut,
 * since either can alter the heights; layOut serves both to measure for heightForWidth and to
 * place the parts.
 */
#include "screens/shell/overview/admin/admin_overview_view.h"

#include "screens/shell/overview/admin/admin_activity_feed.h"
#include "screens/shell/overview/admin/admin_low_stock.h"
#include "screens/shell/overview/admin/admin_panel.h"
#include "screens/shell/overview/admin/admin_pipeline_panel.h"
#include "screens/shell/overview/admin/admin_printer_fleet.h"
#include "screens/shell/overview/admin/admin_projects_at_risk.h"
#include "screens/shell/overview/admin/admin_summary_bar.h"
#include "screens/shell/overview/admin/admin_team_workload.h"
#include "screens/shell/overview/admin/admin_top_clients.h"

namespace oz {

namespace {
using Panel = AdminOverviewView::Panel;

// The wide layout's columns, each top to bottom; the narrow one takes them in this order.
constexpr std::array kAdminLeftColumn{Panel::printerFleet, Panel::projectsAtRisk};
// Each panel must stand in exactly one of the two columns: one left out is never placed, and their
// sizes must add up to the six slots of the narrow layout's array.
constexpr std::array kAdminRightColumn{Panel::recentActivity, Panel::lowStock, Panel::teamWorkload, Panel::topClients};

// The switch has no default, so a compiler can warn when a new panel lacks a name. The return
// after it covers values outside the enumeration.
const char *adminPanelName(Panel panel)
{
    switch (panel) {
    case Panel::printerFleet:
        return "adminPrinterFleet";
    case Panel::projectsAtRisk:
        return "adminProjectsAtRisk";
    case Panel::recentActivity:
        return "adminRecentActivity";
    case Panel::lowStock:
        return "adminLowStock";
    case Panel::teamWorkload:
        return "adminTeamWorkload";
    case Panel::topClients:
        return "adminTopClients";
    }
    return "";
}

AdminPanel::Empty adminPanelEmpty(Panel panel)
{
    switch (panel) {
    case Panel::printerFleet:
        return adminFleetEmpty();
    case Panel::projectsAtRisk:
        return adminRisksEmpty();
    case Panel::recentActivity:
        return adminActivityEmpty();
    case Panel::lowStock:
        return adminLowStockEmpty();
    case Panel::teamWorkload:
        return adminWorkloadEmpty();
    case Panel::topClients:
        return adminClientsEmpty();
    }
    return {};
}
} // namespace

AdminOverviewView::AdminOverviewView(ScreenTheme theme, QWidget *parent)
    : OverviewRoleView(parent), m_theme(std::move(theme)), m_summary(new AdminSummaryBar(m_theme, this)),
      m_pipeline(new AdminPipelinePanel(m_theme, this))
{
    setObjectName(QStringLiteral("adminOverviewView"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Casting the index to Panel relies on the enumerators counting up from 0 and on the array
    // having one slot for each.
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        m_panels[i] = new AdminPanel(adminPanelEmpty(Panel(i)), m_theme, this);
        m_panels[i]->setObjectName(QLatin1String(adminPanelName(Panel(i))));
    }
    // Gives the parts their content from an empty record, before any data arrives. It has to
    // follow the loop, because render dereferences every panel.
    render(AdminOverview{});
}

void AdminOverviewView::render(const OverviewResponse &response)
{
    // A response without an admin part leaves the last record on show.
    if (response.admin)
        render(*response.admin);
}

void AdminOverviewView::render(const AdminOverview &overview)
{
    m_summary->setStats(adminStats(overview));
    m_pipeline->setPipeline(overview.pipeline);
    showAdminFleet(*m_panels[std::size_t(Panel::printerFleet)], overview.printers);
    showAdminRisks(*m_panels[std::size_t(Panel::projectsAtRisk)], overview.projectsAtRisk);
    showAdminActivity(*m_panels[std::size_t(Panel::recentActivity)], overview.recentActivity);
    showAdminLowStock(*m_panels[std::size_t(Panel::lowStock)], overview.materials);
    showAdminWorkload(*m_panels[std::size_t(Panel::teamWorkload)], overview.team);
    showAdminClients(*m_panels[std::size_t(Panel::topClients)], overview.topClients);
    relayOut();
}

void AdminOverviewView::setNarrow(bool narrow)
{
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    m_summary->setCompact(narrow);
    relayOut();
}

void AdminOverviewView::relayOut()
{
    // Tells the parent layout that the height may have changed, then places the parts at once:
    // when the widget keeps its size, no resize event comes to do it.
    updateGeometry();
    layOut(width(), true);
}

void AdminOverviewView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut(width(), true);
}

int AdminOverviewView::layOut(int width, bool place) const
{
    // Returns the bottom edge of the part, from which the next one starts. The height is asked for
    // at the given width, so a part's width must be settled first.
    const auto stack = [&](QWidget *part, int left, int top, int w) {
        const int h = part->heightForWidth(w);
        if (place)
            part->setGeometry(left, top, w, h);
        return top + h;
    };
    int top = stack(m_summary, 0, 0, width) + kGap;
    top = stack(m_pipeline, 0, top, width) + kGap;
    // Both columns start from the same top, under the pipeline card. The gap goes between panels
    // and not after the last, so the result is the true bottom of the column.
    const auto column = [&](auto panels, int left, int w) {
        int y = top;
        for (std::size_t i = 0; i < panels.size(); ++i)
            y = stack(m_panels[std::size_t(panels[i])], left, y, w) + (i + 1 < panels.size() ? kGap : 0);
        return y;
    };
    int bottom = 0;
    if (m_narrow) {
        std::array<Panel, 6> all{};
        std::copy(kAdminLeftColumn.begin(), kAdminLeftColumn.end(), all.begin());
        std::copy(kAdminRightColumn.begin(), kAdminRightColumn.end(), all.begin() + kAdminLeftColumn.size());
        bottom = column(all, 0, width);
    } else {
        // At width 1100 the left column gets 1084 * 3 / 5 = 650 and the right one starts at 666
        // with 434. Giving the right column the remainder absorbs the rounding of the integer
        // division.
        const int left = (width - kGap) * 3 / 5;
        // Both calls run whichever column is taller, so both get placed; the taller one sets the
        // height.
        bottom = std::max(column(kAdminLeftColumn, 0, left), column(kAdminRightColumn, left + kGap, width - kGap - left));
    }
    return bottom + kFoot;
}

} // namespace oz
