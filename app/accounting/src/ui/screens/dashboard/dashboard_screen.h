#pragma once
// The root page of the accounting module, "Financial overview": the header with the company,
// the financial year and today, and the two buttons that start an expense and an invoice; five
// key figures of the books (each leads to its section); the income and expenses of the last six
// months beside the cash forecast of twelve weeks; what needs attention; and the latest changes
// to the books. Everything is worked out anew from the live providers at each render
// (dashboardFigures), so the page keeps nothing of its own and fills in as the books load.
#include "accounting/src/data/date_span.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/charts/cash_forecast_chart.h"
#include "accounting/src/ui/kit/charts/income_expense_chart.h"
#include "accounting/src/ui/screens/dashboard/dashboard_figures.h"
#include "components/role_button.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class AcAsync;
class AcBanner;
class AcKpiStrip;
class AcPanel;
class DashboardActionItems;
class DashboardActivityLog;

class DashboardScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit DashboardScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~DashboardScreen() override;

    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] const QString &subtitle() const { return m_shown.subtitle; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] RoleButton *recordExpense() const { return m_recordExpense; }
    [[nodiscard]] RoleButton *newInvoice() const { return m_newInvoice; }
    [[nodiscard]] AcPanel *trendPanel() const { return m_trendPanel; }
    [[nodiscard]] AcAsync *trend() const { return m_trend; }
    [[nodiscard]] AcAsync *forecast() const { return m_forecast; }
    [[nodiscard]] DashboardActionItems *actionItems() const { return m_actionItems; }
    [[nodiscard]] DashboardActivityLog *activityLog() const { return m_activityLog; }
    // What failed to load, with "Try again"; hidden while nothing has.
    [[nodiscard]] AcBanner *loadFailure() const { return m_failure; }
    [[nodiscard]] RoleButton *retryButton() const { return m_retry; }

private:
    void scheduleRender();
    void render();
    void followFiscalYear(const DateSpan &year);
    // Loads each provider of the page again whose first load failed.
    void retryFailedLoads();
    void placeHeader(const QString &subtitle);
    void renderCharts(const Money &money);
    // Later, once the tapped control is left: switching sections replaces this page's stack.
    void openSection(AcSection section);
    void openItem(const DashboardActionItem &item);
    [[nodiscard]] QWidget *chartsRow();

    tk::Ref m_ref;
    Lookups m_lookups;
    bool m_renderQueued = false;
    std::optional<DateSpan> m_fiscalYear;
    tk::ProviderSubscription m_profitAndLoss;
    DashboardFigures m_shown;
    std::optional<Money> m_shownMoney;
    QVBoxLayout *m_column = nullptr;
    QPointer<AcPageHeader> m_header;
    RoleButton *m_recordExpense = nullptr;
    RoleButton *m_newInvoice = nullptr;
    AcBanner *m_failure = nullptr;
    RoleButton *m_retry = nullptr;
    AcKpiStrip *m_figures = nullptr;
    AcPanel *m_trendPanel = nullptr;
    AcAsync *m_trend = nullptr;
    AcAsync *m_forecast = nullptr;
    QPointer<IncomeExpenseChart> m_trendChart;
    QPointer<CashForecastChart> m_forecastChart;
    DashboardActionItems *m_actionItems = nullptr;
    DashboardActivityLog *m_activityLog = nullptr;
};

} // namespace oz::accounting
