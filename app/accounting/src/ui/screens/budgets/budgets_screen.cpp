/*
 * Shows one budget at a time with a header, key figures, filters and either the comparison or the
 * monthly plan. The selection, view and range live here as plain members; each setter stores its
 * value and calls render(), as do changes in the watched providers. A render rebuilds the header
 * and filters, but keeps the body while nothing it was built from has changed. The body must be
 * placed before the filters, because it creates the slot they go into. Creating and deleting
 * budgets are coroutines that ask first and then act.
 */
#include "accounting/src/ui/screens/budgets/budgets_screen.h"

#include "accounting/src/intents/budget_intents.h"
#include "accounting/src/data/dates.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "components/wrap_row.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/budgets/budget_dialog.h"
#include "accounting/src/ui/screens/budgets/budget_fill_dialog.h"
#include "accounting/src/ui/screens/budgets/budget_kpis.h"
#include "accounting/src/ui/screens/budgets/plan_table.h"
#include "accounting/src/ui/screens/budgets/versus_actual.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

#include <memory>

namespace oz::accounting {
namespace {

constexpr int kBudgetsGap = 14;
constexpr int kBudgetsDropdownWidth = 240;
// On a phone the view is this high inside the scrolling page.
constexpr int kBudgetsPhoneHeight = 560;

// Replaces a widget that may be in the middle of handling a click. Deleting it directly would
// destroy the sender while its callback still runs.
void discardBudgetsView(QWidget *widget)
{
    // The pressed control may be inside: the old view goes on the next turn.
    widget->hide();
    // Detaching takes the widget out of its layout at once, so that it shares no room with its
    // replacement until the deletion happens.
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

BudgetsScreen::BudgetsScreen(tk::Ref ref, QWidget *parent) : QWidget(parent), m_ref(std::move(ref))
{
    setObjectName(QStringLiteral("budgetsScreen"));
    auto *page = new QWidget;
    m_column = new QVBoxLayout(page);
    m_column->setSpacing(kBudgetsGap);
    // Made after m_column, which the callback uses. Before the first render there is no header
    // yet, and a change of width then just sets the margins.
    new AcPhoneWatch(this, [this](bool) {
        m_column->setContentsMargins(acPagePaddingOf(this));
        // The filters wrap on a phone: built again for the new width.
        if (m_header)
            render();
    });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));
    // These three feed what is drawn: the list of budgets, the start month of the year and the
    // money format. A change in one of them goes through the same render().
    m_ref.watch(budgetsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(settingsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
}

BudgetsScreen::~BudgetsScreen() = default;

void BudgetsScreen::select(const QString &budgetId)
{
    // The id need not be in the list yet. A budget just created may arrive with a later reload,
    // and the render that follows finds it by this id.
    m_selectedId = budgetId;
    render();
}

void BudgetsScreen::setView(BudgetView view)
{
    m_view = view;
    render();
}

void BudgetsScreen::setRange(BudgetRange range)
{
    // The range is kept as month offsets and survives a switch of budget or view, so another
    // budget opens on the same months.
    m_range = range;
    render();
}

std::vector<Budget> BudgetsScreen::budgets() const
{
    // A list whose first load failed reads as no budgets.
    const auto &value = m_ref.read(budgetsProvider);
    return value.value() ? *value.value() : std::vector<Budget>{};
}

int BudgetsScreen::startMonth() const
{
    const auto &settings = m_ref.read(settingsProvider);
    // Until the settings have loaded the year is taken to start in January; their arrival renders
    // again with the real month.
    return settings.value() ? settings.value()->fiscalYearStartMonth : 1;
}

std::optional<Budget> BudgetsScreen::shownBudget() const
{
    // The selected budget if it is still in the list, else the first one, else none. With budgets
    // A and B and B selected, deleting B shows A without the selection having to be cleared.
    const std::vector<Budget> list = budgets();
    for (const Budget &budget : list)
        if (m_selectedId && budget.id == *m_selectedId)
            return budget;
    return list.empty() ? std::nullopt : std::optional<Budget>(list.front());
}

void BudgetsScreen::render()
{
    const std::vector<Budget> list = budgets();
    const std::optional<Budget> budget = shownBudget();
    placeHeader(budget);
    // Must run before the filters are placed: it may replace m_filterSlot, and it clears m_filters
    // when the old bar leaves with the old body.
    placeBody(budget);
    if (budget) {
        // Built on each render, even when the body stays, so that the dropdown's names, the
        // selected tab and the range label are current.
        QWidget *filters = filterBar(*budget, list);
        // Null after the body was rebuilt, as the old bar is then already on its way out inside
        // the old body.
        if (m_filters)
            discardBudgetsView(m_filters);
        m_filterSlot->addWidget(filters);
        m_filters = filters;
    }
}

void BudgetsScreen::placeHeader(const std::optional<Budget> &budget)
{
    std::vector<QWidget *> actions;
    // Cleared first, because the old button goes with the old header and there may be no budget to
    // make a new one for.
    m_manage = nullptr;
    if (budget) {
        // The menu entries each capture a copy of the budget, since the reference passed in does
        // not outlive this render while the menu does.
        m_manage = new AcMenuButton(
            QStringLiteral("Manage"), ButtonRole::secondary,
            {{.label = QStringLiteral("Fill from last year's actuals…"), .onChosen = [this, b = *budget] { showBudgetFillDialog(this, b); }},
             {.label = QStringLiteral("Rename…"), .onChosen = [this, b = *budget] { (void)showBudgetDialog(this, b); }},
             {.label = QStringLiteral("Delete"), .onChosen = [this, b = *budget] { tk::launch(this, remove(b)); }, .destructive = true}});
        m_manage->setKitIcon(acKitIcon(AcIcon::moreVertical));
        m_manage->setObjectName(QStringLiteral("budgetManage"));
        actions.push_back(m_manage);
    }
    m_newBudget = acButton(QStringLiteral("New budget"), ButtonRole::primary, [this] { tk::launch(this, newBudget()); });
    m_newBudget->setKitIcon(acKitIcon(AcIcon::plus));
    m_newBudget->setObjectName(QStringLiteral("newBudget"));
    actions.push_back(m_newBudget);
    auto *header = new AcPageHeader(
        {.title = QStringLiteral("Budgets"),
         .subtitle = QStringLiteral("Plan income and spending by month, then track performance against it"),
         .actions = std::move(actions),
         .badge = budget ? std::optional<AcBadgeLook>({QStringLiteral("FY") + QString::number(budget->fiscalYear), AcTone::info}) : std::nullopt});
    header->setObjectName(QStringLiteral("budgetsHeader"));
    if (m_header)
        discardBudgetsView(m_header);
    // Index 0 keeps the header above the body, which may have been left in place from an earlier
    // render.
    m_column->insertWidget(0, header);
    m_header = header;
}

void BudgetsScreen::placeBody(const std::optional<Budget> &budget)
{
    // Records what the body is built from: the budget's id and name, the view, the range, the
    // start month and the money format. A new input to the body belongs in here too, or a change
    // in it would not show.
    std::optional<ShownView> wanted;
    if (budget)
        wanted = ShownView{.budgetId = budget->id, .budgetName = budget->name, .view = m_view, .range = m_range, .startMonth = startMonth(),
                           .money = m_ref.read(moneyProvider)};
    // Keeping the body spares its widgets and their state when a render changes nothing for them.
    // Without a budget both sides are empty and compare equal, so the test of m_body is what lets
    // the first empty state be built.
    if (m_body && wanted == m_shown)
        return;
    if (m_body)
        discardBudgetsView(m_body);
    // These point into the body just discarded, which is deleted on a later turn; clearing them
    // keeps later code from using them after that.
    m_filters = nullptr;
    m_kpis = nullptr;
    m_versus = nullptr;
    m_plan = nullptr;
    m_shown = wanted;
    if (!budget) {
        // The empty state at the top of the room it fills, its message under its title.
        m_body = new QWidget;
        auto *column = new QVBoxLayout(m_body);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(acEmptyState(AcIcon::chart, QStringLiteral("No budgets yet"),
                                           QStringLiteral("Create a budget for a financial year, enter monthly amounts per account (or "
                                                          "seed it from last year), and compare against actual results.")));
        column->addStretch(1);
        m_column->addWidget(m_body, 1);
        return;
    }
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kBudgetsGap);
    m_kpis = new BudgetKpis(m_ref, *budget);
    column->addWidget(m_kpis);
    // Stays empty here; render() fills it once this function returns. A holder of its own lets the
    // filters be replaced without touching the figures above or the view below.
    auto *slot = new QWidget;
    m_filterSlot = new QVBoxLayout(slot);
    m_filterSlot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(slot);
    QWidget *view = nullptr;
    // One of m_versus and m_plan is set and the other stays null, which tells which view is on
    // screen. The range matters to the comparison alone; the plan takes the start month instead.
    if (m_view == BudgetView::actual)
        view = m_versus = new VersusActual(m_ref, budget->id, m_range);
    else
        view = m_plan = new PlanTable(m_ref, *budget, startMonth());
    column->addWidget(acFill(view, kBudgetsPhoneHeight), 1);
    m_column->addWidget(m_body, 1);
}

QWidget *BudgetsScreen::filterBar(const Budget &budget, const std::vector<Budget> &budgets)
{
    std::vector<QWidget *> filters;
    m_dropdown = nullptr;
    // A single budget leaves nothing to choose, so the dropdown appears from two on. Each entry
    // carries the year, which tells budgets with the same name apart.
    if (budgets.size() >= 2) {
        std::vector<std::pair<QString, QString>> items;
        for (const Budget &each : budgets)
            items.emplace_back(each.id, each.name + QStringLiteral(" · FY") + QString::number(each.fiscalYear));
        auto *dropdown = new AcDropdown<QString>(
            {.value = budget.id, .items = std::move(items), .onChanged = [this](const QString &id) { select(id); }, .isInline = true});
        dropdown->setFixedWidth(kBudgetsDropdownWidth);
        dropdown->setObjectName(QStringLiteral("budgetDropdown"));
        m_dropdown = dropdown;
        filters.push_back(dropdown);
    }
    m_tabs = new AcTabs<BudgetView>({{BudgetView::actual, QStringLiteral("Budget vs actual")}, {BudgetView::plan, QStringLiteral("Monthly plan")}},
                                    [this](const BudgetView &view) { setView(view); });
    m_tabs->setSelected(m_view);
    m_tabs->setObjectName(QStringLiteral("budgetViewTabs"));
    filters.push_back(m_tabs);
    m_rangeMenu = nullptr;
    // The monthly plan takes no range, so its filter bar has no menu and m_rangeMenu stays null.
    if (m_view == BudgetView::actual) {
        std::vector<AcMenuItem> items;
        // Today's date is read when the bar is built. Choosing "Year to date" stores the months it
        // covers then, so the chosen range does not grow as later months begin.
        for (const BudgetRangeChoice &choice : budgetRangeChoices(int(budget.fiscalYear), startMonth(), today()))
            items.push_back({.label = choice.label, .onChosen = [this, range = choice.range] { setRange(range); }});
        // The label is worked out from the stored months, not from the entry chosen: with a start
        // in January, "Quarter 1" shows as "Jan – Mar".
        m_rangeMenu = new AcMenuButton(budgetRangeLabel(m_range, startMonth()), ButtonRole::secondary, std::move(items));
        m_rangeMenu->setKitIcon(acKitIcon(AcIcon::dateRange));
        m_rangeMenu->setObjectName(QStringLiteral("budgetRange"));
    }
    // On a wide page the range menu is handed to the bar apart from the other filters, and is null
    // in the plan view. On a phone it joins them as the last item.
    if (!isAcPhone(this))
        return new AcFilterBar(std::move(filters), m_rangeMenu);
    // Too narrow for a sideways strip to show its tabs: the filters wrap onto lines of their own.
    if (m_rangeMenu)
        filters.push_back(m_rangeMenu);
    return new WrapRow(std::move(filters), kBudgetsGap / 2, Qt::AlignLeft);
}

QCoro::Task<> BudgetsScreen::newBudget()
{
    tk::Future<std::optional<QString>> closed = showBudgetDialog(this, std::nullopt);
    const std::optional<QString> id = co_await tk::guarded(this, std::move(closed));
    // Without an id the dialog was closed with nothing saved, and the current selection stays.
    if (id)
        select(*id);
}

// The budget is taken by value so that it lives in the coroutine across the waits. The menu entry
// that started it goes away when the header is rebuilt, which can happen while the question is
// open.
QCoro::Task<> BudgetsScreen::remove(Budget budget)
{
    tk::Future<bool> asked = confirmAc(this, {.title = QStringLiteral("Delete ") + budget.name + QStringLiteral("?"),
                                              .message = QStringLiteral("The budget and all its amounts will be removed."),
                                              .confirmLabel = QStringLiteral("Delete"),
                                              .destructive = true});
    // Nothing has been sent at this point, so declining leaves the budget as it was.
    if (!co_await tk::guarded(this, std::move(asked)))
        co_return;
    QCoro::Task<bool> run = runGuarded(this, removeBudget(m_ref, budget.id), QStringLiteral("Budget deleted"));
    // The list reloads from the change; the shown budget then falls back to the first.
    (void)co_await tk::guarded(this, std::move(run));
}

} // namespace oz::accounting
