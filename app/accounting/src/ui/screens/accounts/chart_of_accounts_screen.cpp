/*
 * Shows the chart of accounts as a filtered, sortable table under a strip of totals. Tabs, search
 * and the tiles of the strip change m_filter through the setters, and each setter ends in
 * render(). Provider and lookup changes lead there as well, so render() is the one place that
 * reads the data and pushes it to the widgets. What a cell needs beyond its account travels
 * through a ChartCellValues object shared with the column functions, which render() refreshes in
 * place.
 */
#include "accounting/src/ui/screens/accounts/chart_of_accounts_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/screens/accounts/account_dialog.h"

#include <QListView>
#include <QPointer>

namespace oz::accounting {

// What the cells read that is not in the account; refreshed on every render.
struct ChartCellValues {
    // Stands in until the first full render() copies the provider's value over it.
    Money money{QStringLiteral("AED"), 2};
    // Keyed by account id; an account missing here counts as zero in both the cells and the
    // totals.
    QHash<QString, qint64> balances;
    QHash<QString, TaxCode> taxCodes;
};

namespace {

// Builds the tiles afresh for each render. Each tap handler keeps its own copy of show, so it
// stays callable after this function returns. The "Accounts" tile has no handler, as it matches no
// single class.
std::vector<AcKpi> chartKpis(const ChartFigures &figures, const Money &money, const std::function<void(AccountType)> &show)
{
    return {{.label = QStringLiteral("Assets"), .value = money.compact(figures.assets), .onTap = [show] { show(AccountType::asset); }},
            {.label = QStringLiteral("Liabilities"),
             .value = money.compact(figures.liabilities),
             .onTap = [show] { show(AccountType::liability); }},
            {.label = QStringLiteral("Equity"),
             .value = money.compact(figures.equity),
             .note = QStringLiteral("Excluding current-year profit"),
             .onTap = [show] { show(AccountType::equity); }},
            {.label = QStringLiteral("Accounts"),
             .value = QString::number(figures.active),
             .note = QString::number(figures.system) + QStringLiteral(" system accounts")}};
}

// The first tab carries std::nullopt, which isListedAccount() takes as no restriction by class.
// The others follow the order of enumValues.
std::vector<AcTabItem<std::optional<AccountType>>> chartClassTabs()
{
    std::vector<AcTabItem<std::optional<AccountType>>> tabs{{std::nullopt, QStringLiteral("All classes")}};
    for (const AccountType type : enumValues<AccountType>())
        tabs.push_back({type, label(type)});
    return tabs;
}

} // namespace

// m_values must exist before columns() runs, because the column functions copy that shared
// pointer. The widgets must exist before the watches, whose callbacks fill them through render().
ChartOfAccountsScreen::ChartOfAccountsScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_values(std::make_shared<ChartCellValues>())
{
    setObjectName(QStringLiteral("chartOfAccountsScreen"));
    auto *add = acButton(QStringLiteral("New account"), ButtonRole::primary, [this] { showAccountDialog(this, std::nullopt); });
    add->setObjectName(QStringLiteral("newAccount"));
    add->setKitIcon(acKitIcon(AcIcon::plus));
    auto *header = new AcPageHeader({.title = QStringLiteral("Chart of accounts"),
                                     .subtitle = QStringLiteral("Nominal ledger accounts with balances as at ") + formatDay(today()),
                                     .actions = {add}});
    m_figures = new AcKpiStrip;
    auto *classTabs = new AcPivotTabs<std::optional<AccountType>>(chartClassTabs(), [this](const std::optional<AccountType> &type) {
        setType(type);
    });
    classTabs->setObjectName(QStringLiteral("accountClassTabs"));
    m_archiveTabs = new AcTabs<bool>({{false, QStringLiteral("Active")}, {true, QStringLiteral("Archived")}},
                                     [this](const bool &archived) { setArchived(archived); });
    m_search = new AcSearchField(QStringLiteral("Account code or name"), 260, [this](const QString &text) { setQuery(text); });

    // The row callback checks this guarded pointer, which becomes null once the page is destroyed.
    QPointer<ChartOfAccountsScreen> alive(this);
    m_table = new AcTable<Account>(columns(), {.onTap = [alive](const Account &account) {
                                                   if (alive)
                                                       (void)openAcLink(alive, AcLink::accountLedger, account.id);
                                               },
                                               .noun = QStringLiteral("account"),
                                               .key = [](const Account &account) { return account.id; }});
    m_table->setObjectName(QStringLiteral("accountsTable"));

    acListPage(this, {header, m_figures, classTabs, new AcFilterBar({m_archiveTabs}, m_search)}, m_table);

    m_archiveTabs->setSelected(m_filter.archived);
    classTabs->setSelected(m_filter.type);
    // The delivered value is ignored: render() reads all providers itself, so it does not matter
    // which of them changed.
    m_ref.watch(accountBalancesProvider, this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
    m_lookups = std::make_unique<Lookups>(m_ref, this, [this] { render(); });
    m_classTabs = classTabs;
    // Fills the page from what the providers hold now; calls made before m_lookups was assigned
    // returned without drawing.
    render();
}

// Defaulted here, where Lookups is a complete type, as the unique_ptr's deletion requires.
ChartOfAccountsScreen::~ChartOfAccountsScreen() = default;

// Reached from the class tabs and from the tiles. Setting the tab here keeps it in step when a
// tile made the choice: a tap on "Assets" also selects the asset tab.
void ChartOfAccountsScreen::setType(std::optional<AccountType> type)
{
    m_filter.type = type;
    m_classTabs->setSelected(type);
    render();
}

void ChartOfAccountsScreen::setArchived(bool archived)
{
    m_filter.archived = archived;
    m_archiveTabs->setSelected(archived);
    render();
}

// isListedAccount() expects the query in lower case, since it lower-cases just the account's name;
// "Bank" typed here is stored as "bank" and finds an account named "Bank fees".
void ChartOfAccountsScreen::setQuery(const QString &text)
{
    m_filter.query = text.toLower();
    render();
}

void ChartOfAccountsScreen::render()
{
    // The watches are set up before m_lookups, so a callback arriving in between would otherwise
    // dereference a null pointer.
    if (!m_lookups)
        return;
    const std::vector<Account> &accounts = m_lookups->accounts();
    // The shared object is changed in place. Replacing m_values with a new one would leave the
    // columns reading the old one.
    m_values->money = m_ref.read(moneyProvider);
    const auto &balances = m_ref.read(accountBalancesProvider);
    // Balances that are not available become an empty map, so accounts are listed with zero rather
    // than held back.
    m_values->balances = balances.value() ? *balances.value() : QHash<QString, qint64>{};
    m_values->taxCodes = m_lookups->taxCodeMap();
    // Totals come from all accounts, the table below from the filtered ones, so choosing a tab or
    // searching leaves the strip's figures unchanged.
    m_figures->setItems(chartKpis(chartFigures(accounts, m_values->balances), m_values->money,
                                  [this](AccountType type) { setType(type); }));
    m_table->setRows(listedAccounts(accounts, m_filter));
    m_table->body()->viewport()->update(); // balances, tax codes or money may have changed the cells
}

// Called once, from the constructor. Cells that depend just on the account capture nothing; the
// tax and balance columns read the shared values at the time they are called.
std::vector<AcColumn<Account>> ChartOfAccountsScreen::columns()
{
    // Const here, so the columns can read the values while changes stay with render().
    const std::shared_ptr<const ChartCellValues> values = m_values;
    QPointer<ChartOfAccountsScreen> alive(this);
    return {
        {.label = QStringLiteral("Code"), .flex = 1,
         .cell = [](const Account &account) { return AcCell::text(account.code).bolder(); },
         .sortKey = [](const Account &account) -> AcSortKey { return account.code; }},
        {.label = QStringLiteral("Account name"), .flex = 4,
         .cell = [](const Account &account) {
             const AcCell name = AcCell::text(account.name);
             return account.systemRole ? name.followedByIcon(AcIcon::lock, QStringLiteral("System account – used by automatic postings")) : name;
         },
         .sortKey = [](const Account &account) -> AcSortKey { return account.name.toLower(); }},
        {.label = QStringLiteral("Class"), .flex = 2,
         .cell = [](const Account &account) { return AcCell::muted(label(account.type)); },
         .sortKey = [](const Account &account) -> AcSortKey { return qint64(account.type); }},
        {.label = QStringLiteral("Type"), .flex = 2,
         .cell = [](const Account &account) { return AcCell::muted(label(account.subtype)); },
         .sortKey = [](const Account &account) -> AcSortKey { return qint64(account.subtype); }},
        {.label = QStringLiteral("Default tax"), .flex = 1,
         .cell = [values](const Account &account) { return AcCell::muted(chartTaxCode(account, values->taxCodes)); },
         .sortKey = [values](const Account &account) -> AcSortKey {
             const QString code = chartTaxCode(account, values->taxCodes);
             // The dash is display text. Turning it into an empty key groups accounts without a
             // known tax code apart from real codes; the literal must match the one chartTaxCode()
             // returns.
             return code == QStringLiteral("–") ? QString() : code;
         }},
        {.label = QStringLiteral("Balance"), .flex = 2, .numeric = true,
         .cell = [values](const Account &account) {
             return AcCell::amount(values->money, values->balances.value(account.id, 0));
         },
         .sortKey = [values](const Account &account) -> AcSortKey { return values->balances.value(account.id, 0); }},
        {.label = QString(), .flex = 1, .width = 44,
         .cell = [](const Account &) { return AcCell::iconButton(AcIcon::edit, QStringLiteral("Edit account")); },
         .onTap = [alive](const Account &account) {
             // The edit button's callback can be called as long as the table holds it, so it
             // checks the page first.
             if (alive)
                 showAccountDialog(alive, account);
         }},
    };
}

} // namespace oz::accounting
