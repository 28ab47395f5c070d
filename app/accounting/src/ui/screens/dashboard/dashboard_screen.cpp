/*
 * Builds the dashboard's widgets once, then redraws them from the providers' current values. News
 * from a watched provider goes to scheduleRender, which folds a burst of changes into one render
 * on a later event loop turn. render reads the values, hands them to dashboardFigures and spreads
 * the result over the header, the figure strip, the action list and the failure banner, and passes
 * the activity log and charts their own loads. The result is kept in m_shown, which the next
 * render compares with to leave an unchanged header or strip alone. Profit and loss is watched
 * apart from the rest, because its key is the fiscal year and that depends on the settings.
 */
#include "accounting/src/ui/screens/dashboard/dashboard_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_columns.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/charts/cash_forecast_chart.h"
#include "accounting/src/ui/kit/charts/chart_legend.h"
#include "accounting/src/ui/kit/charts/income_expense_chart.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/screens/dashboard/dashboard_action_items.h"
#include "accounting/src/ui/screens/dashboard/dashboard_activity_log.h"
#include "components/fit_scroll.h"
#include "core/theme/theme_tokens.h"

#include <QTimer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Passed to AcColumns by chartsRow, so both chart panels share one height; the row below them is
// given none.
constexpr int kDashboardChartHeight = 310;

// The first of `loads` that failed with nothing to show; none while each has a value or is still
// on its way.
template <typename... Loads>
std::exception_ptr firstFailedLoad(const Loads &...loads)
{
    // The fold runs left to right and keeps the first failure it meets, so the order of the
    // arguments decides which error is reported. A load that has both an old value and an error is
    // passed over: if the first load is like that and the second has only an error, the second's
    // error is returned.
    std::exception_ptr failure;
    ((failure = failure ? failure : (!loads.value() && loads.hasError() ? loads.error() : nullptr)), ...);
    return failure;
}

} // namespace

// m_lookups is built from m_ref, which works because the class declares m_ref first. The widgets
// have to exist before the first render at the end, since render uses them without null checks;
// only the header may still be missing.
DashboardScreen::DashboardScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_lookups(m_ref, this, [this] { scheduleRender(); })
{
    setObjectName(QStringLiteral("dashboardScreen"));
    auto *page = new QWidget;
    m_column = new QVBoxLayout(page);
    m_column->setSpacing(space::k16);
    // The column gets its margins in this callback, which ignores the flag and asks
    // acPagePaddingOf for the padding that fits now. m_column must therefore be set before the
    // watch is made.
    new AcPhoneWatch(this, [this](bool) { m_column->setContentsMargins(acPagePaddingOf(this)); });
    m_figures = new AcKpiStrip;
    m_figures->setObjectName(QStringLiteral("dashboardFigures"));
    m_actionItems = new DashboardActionItems([this](const DashboardActionItem &item) { openItem(item); });
    m_activityLog = new DashboardActivityLog([this] { openSection(AcSection::settings); });
    m_retry = acButton(QStringLiteral("Try again"), ButtonRole::secondary, [this] { retryFailedLoads(); });
    m_retry->setObjectName(QStringLiteral("dashboardRetry"));
    m_failure = new AcBanner({}, AcTone::negative, m_retry);
    m_failure->setObjectName(QStringLiteral("dashboardLoadFailure"));
    m_failure->hide();
    // The header goes above these once the first render knows its subtitle.
    m_column->addWidget(m_failure);
    m_column->addWidget(m_figures);
    m_column->addWidget(chartsRow());
    // The same 3 and 2 as in chartsRow, so the two rows divide their width alike.
    m_column->addWidget(new AcColumns({{3, m_actionItems}, {2, m_activityLog}}));
    // Takes the spare height of a tall window, so the rows above are not pulled apart.
    m_column->addStretch(1);
    auto *scroll = new FitScroll(page);
    scroll->setObjectName(QStringLiteral("dashboardScroll"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // The handler drops the value it is given, because render reads the providers afresh. Profit
    // and loss is not in the list below: its key needs the fiscal year, so the first render opens
    // that watch through followFiscalYear.
    const auto rerender = [this](const auto &) { scheduleRender(); };
    m_ref.watch(settingsProvider, this, rerender);
    m_ref.watch(accountsProvider, this, rerender);
    m_ref.watch(moneyProvider, this, rerender);
    m_ref.watch(accountBalancesProvider, this, rerender);
    m_ref.watch(documentsProvider(true), this, rerender);
    m_ref.watch(documentsProvider(false), this, rerender);
    m_ref.watch(monthlyTrendProvider, this, rerender);
    m_ref.watch(cashForecastProvider, this, rerender);
    m_ref.watch(onHandProvider, this, rerender);
    m_ref.watch(taxPeriodsProvider, this, rerender);
    m_ref.watch(auditProvider, this, rerender);
    // Drawn at once and not queued, so the header and the figures exist when the constructor
    // returns.
    render();
}

DashboardScreen::~DashboardScreen() = default;

// Called once, by the constructor. Besides returning the row it sets m_trend, m_trendPanel and
// m_forecast, which every render relies on.
QWidget *DashboardScreen::chartsRow()
{
    m_trend = new AcAsync;
    m_trend->setObjectName(QStringLiteral("dashboardTrend"));
    auto *legend = new ChartLegend({{&chartIncome, QStringLiteral("Income")}, {&chartExpense, QStringLiteral("Expenses")}});
    // No subtitle is given here: it carries the currency code, which can change, so render sets
    // it.
    m_trendPanel = new AcPanel({.title = QStringLiteral("Income and expenses"), .actions = {legend}, .child = m_trend, .expand = true});
    m_forecast = new AcAsync;
    m_forecast->setObjectName(QStringLiteral("dashboardForecast"));
    auto *forecastPanel = new AcPanel({.title = QStringLiteral("Cash forecast"),
                                       .subtitle = QStringLiteral("12 weeks · open invoices and bills by due date"),
                                       .child = m_forecast,
                                       .expand = true});
    return new AcColumns({{3, m_trendPanel}, {2, forecastPanel}}, kDashboardChartHeight);
}

// If five providers change in one turn, the first call queues a render and the other four return
// at the flag.
void DashboardScreen::scheduleRender()
{
    if (m_renderQueued)
        return;
    m_renderQueued = true;
    // With `this` as the timer's context, Qt drops the call when the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the render, so a change announced while rendering queues another one and
        // is not lost.
        m_renderQueued = false;
        render();
    });
}

void DashboardScreen::render()
{
    // Read once, so the fiscal year, the figures and the activity log agree on the day even when
    // midnight passes during a render.
    const QDate day = today();
    const tk::AsyncValue<BookSettings> &settings = m_ref.read(settingsProvider);
    const std::optional<BookSettings> loadedSettings = settings.value() ? std::optional(*settings.value()) : std::nullopt;
    const DateSpan year = dashboardFiscalYear(loadedSettings, day);
    // Comes before profit and loss is read below, so the span that is read is also the one being
    // watched.
    followFiscalYear(year);

    // Every list is read through the page's Lookups or its watches, so each one's news renders.
    const std::vector<Account> cashAccounts = m_lookups.cashAccounts();
    const QHash<QString, Contact> contacts = m_lookups.contactMap();
    const std::vector<Product> &products = m_lookups.products();
    // An empty account list could mean a chart without cash accounts or one still loading. This
    // flag tells them apart: the first is passed on as an empty list, the second as none.
    const bool chartLoaded = m_ref.read(accountsProvider).value() != nullptr;
    const tk::AsyncValue<QHash<QString, qint64>> &balances = m_ref.read(accountBalancesProvider);
    const tk::AsyncValue<std::vector<TradeDocument>> &sales = m_ref.read(documentsProvider(true));
    const tk::AsyncValue<std::vector<TradeDocument>> &purchases = m_ref.read(documentsProvider(false));
    const tk::AsyncValue<ProfitAndLoss> &profitAndLoss = m_ref.read(profitAndLossProvider(ProfitAndLossKey{.span = year}));
    const tk::AsyncValue<std::vector<TaxPeriod>> &periods = m_ref.read(taxPeriodsProvider);
    const tk::AsyncValue<DoubleMap> &onHand = m_ref.read(onHandProvider);
    const Money money = m_ref.read(moneyProvider);
    const tk::AsyncValue<std::vector<AuditEvent>> &audit = m_ref.read(auditProvider);
    // A value kept after a failed reload still counts; none while a provider first loads or
    // after its first load failed.
    const std::exception_ptr failure =
        firstFailedLoad(settings, m_ref.read(accountsProvider), balances, sales, purchases, profitAndLoss, periods, onHand);

    // The inputs hold plain pointers to the providers' values and to the local `contacts`, so they
    // serve this one call and must not be kept.
    DashboardFigures figures = dashboardFigures({
        .settings = loadedSettings,
        .money = money,
        .balances = balances.value(),
        .cashAccounts = chartLoaded ? std::optional(cashAccounts) : std::nullopt,
        .sales = sales.value(),
        .purchases = purchases.value(),
        .profitAndLoss = profitAndLoss.value() ? std::optional(*profitAndLoss.value()) : std::nullopt,
        .taxPeriods = periods.value(),
        .products = &products,
        .onHand = onHand.value(),
        .contacts = &contacts,
        .today = day,
    });

    // A figure whose books failed to load is not drawn as one still loading.
    if (failure) {
        // Figures that have a value stay as they are: with five figures of which two are loading,
        // just those two turn into a dash. This runs before the comparison with m_shown, so the
        // strip is made anew when a figure goes from loading to failed.
        for (DashboardFigure &figure : figures.kpis) {
            if (figure.loading) {
                figure.loading = false;
                figure.value = QStringLiteral("–");
                figure.note = QStringLiteral("Couldn't load");
            }
        }
    }
    // The audit events feed no key figure and no action row. Their failure therefore reaches the
    // banner only when nothing else failed, and it does not mark the action list as incomplete.
    const std::exception_ptr shownFailure = failure ? failure : firstFailedLoad(audit);
    m_failure->setMessage(shownFailure ? acErrorMessage(shownFailure) : QString());
    m_failure->setVisible(shownFailure != nullptr);
    placeHeader(figures.subtitle);
    // The strip makes its cells anew, so only when a figure changed.
    if (figures.kpis != m_shown.kpis || m_figures->cells().empty()) {
        std::vector<AcKpi> kpis;
        // Each tap handler copies its section, because `figure` refers into a local whose contents
        // are moved away at the end of render.
        for (const DashboardFigure &figure : figures.kpis)
            kpis.push_back({.label = figure.label,
                            .value = figure.value,
                            .note = figure.note,
                            .tone = figure.tone,
                            .onTap = [this, section = figure.opens] { openSection(section); },
                            .loading = figure.loading});
        m_figures->setItems(std::move(kpis));
    }
    m_actionItems->setItems(figures.items, money);
    m_actionItems->setIncomplete(failure != nullptr);
    m_activityLog->render(audit, day);
    m_trendPanel->setSubtitle(QStringLiteral("Last 6 months · ") + money.code());
    renderCharts(money);
    // Stored last, after placeHeader and the strip have compared the new figures with those on
    // screen. The dash of a failed load is stored too, so the strip changes again once a retry
    // brings a value.
    m_shown = std::move(figures);
    m_shownMoney = money;
}

// Uses the same test as firstFailedLoad: a provider that still has a value is left alone, even if
// its last reload failed. A provider whose failure render reports in the banner must also be
// listed here, or the button could not clear that failure.
void DashboardScreen::retryFailedLoads()
{
    const auto retry = [this](const auto &provider) {
        const auto &load = m_ref.read(provider);
        if (!load.value() && load.hasError())
            m_ref.invalidate(provider);
    };
    retry(settingsProvider);
    retry(accountsProvider);
    retry(accountBalancesProvider);
    retry(documentsProvider(true));
    retry(documentsProvider(false));
    retry(taxPeriodsProvider);
    retry(onHandProvider);
    retry(auditProvider);
    // The span followed last is the one render reads; any other span would be a different load.
    if (m_fiscalYear)
        retry(profitAndLossProvider(ProfitAndLossKey{.span = *m_fiscalYear}));
}

// Keeps a single profit and loss watch, on the year shown. For books that run from April to March,
// the calendar year is watched while the settings load; the first render with settings closes that
// watch and opens one from April. On the first call m_fiscalYear is empty and equals no span, so a
// watch is always opened.
void DashboardScreen::followFiscalYear(const DateSpan &year)
{
    if (year == m_fiscalYear)
        return;
    m_fiscalYear = year;
    m_profitAndLoss.close();
    m_profitAndLoss = m_ref.watch(profitAndLossProvider(ProfitAndLossKey{.span = year}), this, [this](const auto &) { scheduleRender(); });
}

// A new subtitle means a new header with new buttons, so pointers taken earlier from
// recordExpense() or newInvoice() must not be kept across renders.
void DashboardScreen::placeHeader(const QString &subtitle)
{
    if (m_header && subtitle == m_shown.subtitle)
        return;
    m_recordExpense = acButton(QStringLiteral("Record expense"), ButtonRole::secondary,
                                   [this] { openNewDocumentLink(this, {.kind = DocumentKind::expense}); });
    m_recordExpense->setObjectName(QStringLiteral("dashboardRecordExpense"));
    m_recordExpense->setKitIcon(acKitIcon(AcIcon::wallet));
    m_newInvoice = acButton(QStringLiteral("New invoice"), ButtonRole::primary,
                                [this] { openNewDocumentLink(this, {.kind = DocumentKind::invoice}); });
    m_newInvoice->setObjectName(QStringLiteral("dashboardNewInvoice"));
    m_newInvoice->setKitIcon(acKitIcon(AcIcon::plus));
    auto *header = new AcPageHeader(
        {.title = QStringLiteral("Financial overview"), .subtitle = subtitle, .actions = {m_recordExpense, m_newInvoice}});
    header->setObjectName(QStringLiteral("dashboardHeader"));
    if (m_header) {
        // Its buttons may be the control being pressed: the old header goes on the next turn.
        m_header->hide();
        // Losing its parent takes the old header out of the column's layout at once, although the
        // object itself lives until the event loop deletes it.
        m_header->setParent(nullptr);
        m_header->deleteLater();
    }
    // Index 0 places it above the failure banner, the first widget the constructor added.
    m_column->insertWidget(0, header);
    m_header = header;
}

// Each chart is made when its first data arrives and afterwards updated in place and returned
// again. The chart pointers are QPointers, so a chart deleted elsewhere reads as null and the next
// data builds a new one.
void DashboardScreen::renderCharts(const Money &money)
{
    m_trend->render(m_ref.read(monthlyTrendProvider), [this, &money](const std::vector<MonthlyTotals> &months) -> QWidget * {
        if (!m_trendChart)
            return m_trendChart = new IncomeExpenseChart(months, money);
        m_trendChart->setMonths(months);
        m_trendChart->setMoney(money);
        return m_trendChart;
    });
    m_forecast->render(m_ref.read(cashForecastProvider), [this, &money](const std::vector<CashForecastWeek> &weeks) -> QWidget * {
        if (!m_forecastChart)
            return m_forecastChart = new CashForecastChart(weeks, money);
        m_forecastChart->setWeeks(weeks);
        m_forecastChart->setMoney(money);
        return m_forecastChart;
    });
}

void DashboardScreen::openSection(AcSection section)
{
    // Queued on `this`, so Qt drops the switch if the page is gone by then.
    QMetaObject::invokeMethod(this, [this, section] { goToSection(m_ref, section); }, Qt::QueuedConnection);
}

void DashboardScreen::openItem(const DashboardActionItem &item)
{
    // The document link opens straight away, while a section switch waits for the event loop in
    // openSection.
    if (item.documentId)
        (void)openAcLink(this, AcLink::document, *item.documentId);
    else
        openSection(item.opens);
}

} // namespace oz::accounting
