/*
 * Builds the contacts page and keeps it in step with the books. The tabs, search field and
 * dropdowns each have a setter that changes m_filter and ends in render(), and the watched
 * providers call render() too, so there is one path from data to widgets. render() reads the
 * providers again, refills the cell values shared with the table columns, and only then hands over
 * the rows. The sales documents and quotes are watched only under the Customers pivot.
 */
#include "accounting/src/ui/screens/contacts/contacts_screen.h"
#include "accounting/src/ui/screens/contacts/contact_columns.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/contact_dialog.h"
#include "components/flow_layout.h"

#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// A load that has no value yet reads as an empty list. The result is a reference, so that empty
// list is static to outlast the call, while a loaded one lives only as long as the value it was
// taken from.
template <typename T>
const std::vector<T> &contactsListOf(const tk::AsyncValue<std::vector<T>> &loaded)
{
    static const std::vector<T> none;
    return loaded.value() ? *loaded.value() : none;
}

// The taps hold their own copy of `show`, because they run long after this call has returned. Only
// the two head counts can be tapped; the sums have no pivot of their own.
std::vector<AcKpi> contactKpis(const ContactFigures &figures, const Money &money,
                               const std::function<void(ContactKind)> &show)
{
    return {{.label = QStringLiteral("Customers"),
             .value = QString::number(figures.customers),
             .note = QStringLiteral("Active records"),
             .onTap = [show] { show(ContactKind::customer); }},
            {.label = QStringLiteral("Suppliers"),
             .value = QString::number(figures.suppliers),
             .note = QStringLiteral("Active records"),
             .onTap = [show] { show(ContactKind::supplier); }},
            {.label = QStringLiteral("Owed by customers"),
             .value = money.compact(figures.owedByCustomers),
             .note = QStringLiteral("Open receivables"),
             .tone = AcTone::info},
            {.label = QStringLiteral("Owed to suppliers"),
             .value = money.compact(figures.owedToSuppliers),
             .note = QStringLiteral("Open payables")}};
}

// Puts the "any" entry first by asking labelOf for the label of no value, then adds the values in
// the order given. The four balance filters thus make five entries, starting with "Any balance".
template <typename T>
std::vector<std::pair<std::optional<T>, QString>> contactFilterItems(std::initializer_list<T> values,
                                                                     QString (*labelOf)(std::optional<T>))
{
    std::vector<std::pair<std::optional<T>, QString>> items{{std::nullopt, labelOf(std::nullopt)}};
    for (const T value : values)
        items.emplace_back(value, labelOf(value));
    return items;
}

std::vector<std::pair<std::optional<QString>, QString>> priceListFilterItems(const std::vector<PriceList> &lists)
{
    // The first two entries differ although neither names a list: no value means any contact,
    // while the empty text means contacts without a price list. Two price lists make four entries.
    std::vector<std::pair<std::optional<QString>, QString>> items{{std::nullopt, QStringLiteral("Any price list")},
                                                                  {QString(), QStringLiteral("Standard prices")}};
    for (const PriceList &list : lists)
        items.emplace_back(list.id, list.name);
    return items;
}

} // namespace

// The shared cell values are created before the body runs, because makeTable() hands them to the
// columns of both tables.
ContactsScreen::ContactsScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_values(std::make_shared<ContactCellValues>())
{
    setObjectName(QStringLiteral("contactsScreen"));
    auto *header = new AcPageHeader({.title = QStringLiteral("Contacts"),
                                     .subtitle = QStringLiteral("Customer and supplier master records"),
                                     .actions = headerActions()});
    m_figures = new AcKpiStrip;
    m_kindTabs = new AcPivotTabs<std::optional<ContactKind>>(
        {{std::nullopt, QStringLiteral("All contacts")},
         {ContactKind::customer, QStringLiteral("Customers")},
         {ContactKind::supplier, QStringLiteral("Suppliers")}},
        [this](const std::optional<ContactKind> &kind) { setKind(kind); });
    m_archiveTabs = new AcTabs<bool>({{false, QStringLiteral("Active")}, {true, QStringLiteral("Archived")}},
                                     [this](const bool &archived) { setArchived(archived); });
    m_search = new AcSearchField(QStringLiteral("Name, email or tax number"), 260, [this](const QString &text) { setQuery(text); });
    // The dropdowns and the Clear button have to exist before the first render(), which sets all
    // of them.
    m_customerFilters = makeCustomerFilters();

    // Both tables are built once and stay; changing the pivot only switches which one is visible.
    // One widget holds the pair, so the async view has a single content to show.
    m_customerTable = makeTable(true);
    m_allTable = makeTable(false);
    m_tables = new QWidget;
    auto *tablesColumn = new QVBoxLayout(m_tables);
    tablesColumn->setContentsMargins(0, 0, 0, 0);
    tablesColumn->addWidget(m_customerTable);
    tablesColumn->addWidget(m_allTable);
    m_async = new AcAsync;

    acListPage(this, {header, m_figures, m_kindTabs, new AcFilterBar({m_archiveTabs}, m_search), m_customerFilters}, m_async);

    m_kindTabs->setSelected(m_filter.kind);
    m_archiveTabs->setSelected(m_filter.archived);
    // A change in any of these four lists or settings redraws the whole page. The sales documents
    // and quotes are left out here, since followCustomerLists() watches them when needed.
    m_ref.watch(contactsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(contactBalancesProvider, this, [this](const auto &) { render(); });
    m_ref.watch(priceListsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
    // The first drawing does not wait for a provider to change; lists that have not loaded yet
    // count as empty.
    render();
}

ContactsScreen::~ContactsScreen() = default;

// The table now in view. It is a different object under Customers than under the other pivots, so
// ask again after setKind() rather than keep the pointer.
AcTable<Contact> *ContactsScreen::table() const
{
    return isCustomerView() ? m_customerTable : m_allTable;
}

void ContactsScreen::setKind(std::optional<ContactKind> kind)
{
    // The filter changes first, because the steps after it depend on the new pivot. The tabs are
    // set here as well, since a tap on a figure also arrives through this method. The watches are
    // settled before render() reads the customer lists.
    m_filter.kind = kind;
    m_kindTabs->setSelected(kind);
    followCustomerLists();
    render();
}

void ContactsScreen::setArchived(bool archived)
{
    // The pivot, the search and the customer filters stay as they are, so the same choice is
    // applied to the other side of the archive.
    m_filter.archived = archived;
    m_archiveTabs->setSelected(archived);
    render();
}

void ContactsScreen::setQuery(const QString &text)
{
    // Lower-cased but not trimmed: a trailing space is part of what is looked for.
    m_filter.query = text.toLower();
    // Text typed into the field arrives here already equal and is left alone, since setting it
    // again would move the cursor to the end. Text set from code is written into the field, and
    // the comparison keeps that from going round in a loop.
    if (m_search->input()->text() != text)
        m_search->input()->setText(text);
    render();
}

void ContactsScreen::setBalanceFilter(std::optional<ContactBalanceFilter> filter)
{
    // The dropdown is not touched here: render() writes the filter's values back into all the
    // dropdowns, so a call from code shows up there too. The three setters below work the same
    // way.
    m_filter.balance = filter;
    render();
}

void ContactsScreen::setActivityFilter(std::optional<ContactActivityFilter> filter)
{
    m_filter.activity = filter;
    render();
}

void ContactsScreen::setOpenQuotesOnly(bool only)
{
    m_filter.openQuotesOnly = only;
    render();
}

void ContactsScreen::setPriceListFilter(std::optional<QString> priceList)
{
    m_filter.priceList = std::move(priceList);
    render();
}

void ContactsScreen::clearCustomerFilters()
{
    // The pivot, archive switch and search are kept. The render() that follows returns the
    // dropdowns to their first entries and hides the Clear button.
    m_filter.clearCustomerFilters();
    render();
}

void ContactsScreen::followCustomerLists()
{
    // The sales documents and quotes load only while the customers are shown.
    if (isCustomerView() && !m_customerWatch) {
        // One object carries both watches, so they can be ended together without ending those tied
        // to the screen. It is made only if there is none, so choosing Customers twice does not
        // watch twice.
        m_customerWatch = new QObject(this);
        m_ref.watch(documentsProvider(true), m_customerWatch, [this](const auto &) { render(); });
        m_ref.watch(quotesProvider, m_customerWatch, [this](const auto &) { render(); });
    } else if (!isCustomerView() && m_customerWatch) {
        // Takes both watches down with it, so later changes to sales documents or quotes no longer
        // redraw a page that does not show them.
        delete m_customerWatch;
    }
}

void ContactsScreen::render()
{
    // Kept whole as well as unpacked: the rows and figures need just the list, while the async
    // view at the end needs the load itself.
    const auto &loaded = m_ref.read(contactsProvider);
    const std::vector<Contact> &contacts = contactsListOf(loaded);
    const std::vector<PriceList> &lists = contactsListOf(m_ref.read(priceListsProvider));
    const bool customerView = isCustomerView();
    // Read once, so that overdue invoices and the recent cutoff are judged by the same day
    // throughout this drawing.
    const QDate now = today();
    // The columns hold the same m_values object, so it has to be filled before the rows are set,
    // or the cells would show the previous values.
    m_values->money = m_ref.read(moneyProvider);
    m_values->balances = m_ref.read(contactBalancesProvider);
    // Emptied first, so a price list that has gone from the provider does not linger in the cells.
    m_values->priceLists.clear();
    for (const PriceList &list : lists)
        m_values->priceLists.insert(list.id, list);
    // Outside Customers the two providers are not read at all and the facts stay empty, which is
    // enough because listedContacts() reads them only under that pivot. While they are still
    // loading the facts are empty too, until their watch draws the page again.
    const CustomerFacts facts = customerView ? customerFacts(contactsListOf(m_ref.read(documentsProvider(true))),
                                                             contactsListOf(m_ref.read(quotesProvider)), now)
                                             : CustomerFacts{};
    m_values->lastInvoice = facts.lastInvoice;

    // Counted from all loaded contacts rather than the listed ones, so searching or filtering does
    // not change the figures.
    m_figures->setItems(contactKpis(contactFigures(contacts, m_values->balances), m_values->money,
                                    [this](ContactKind kind) { setKind(kind); }));
    m_customerFilters->setVisible(customerView);
    m_balance->setValue(m_filter.balance);
    m_activity->setValue(m_filter.activity);
    m_quotes->setValue(m_filter.openQuotesOnly);
    // The entries are rebuilt each time because the price lists may have changed, and the current
    // choice is passed along with them.
    m_priceList->setItems(priceListFilterItems(lists), m_filter.priceList);
    m_clear->setVisible(hasCustomerFilters(m_filter));

    // Picks the message for an empty table. Filters kept from Customers do not count under the
    // other pivots, and neither does a search: a search without a match and no customer filter
    // shows "No contacts here". Both tables have their own pair of messages, so the loops set
    // both.
    const bool filtered = customerView && hasCustomerFilters(m_filter);
    for (QWidget *noMatch : m_noMatches)
        noMatch->setVisible(filtered);
    for (QWidget *none : m_noContacts)
        none->setVisible(!filtered);
    m_customerTable->setVisible(customerView);
    m_allTable->setVisible(!customerView);
    // Only the visible table gets rows. The hidden one keeps its old rows until setKind() brings
    // it back and renders again.
    table()->setRows(listedContacts(contacts, m_filter, m_values->balances, facts, now));
    table()->body()->viewport()->update(); // balances, price lists or money may have changed the cells
    // The content is the same widget each time, not a new one, so the tables last from one drawing
    // to the next.
    m_async->render(loaded, [this](const auto &) { return m_tables; });
}

// Called once for each table. Besides building it, this records the table's two empty messages in
// m_noMatches and m_noContacts, where render() finds them.
AcTable<Contact> *ContactsScreen::makeTable(bool customerView)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    auto *noMatch = acEmptyState(AcIcon::sliders, QStringLiteral("No customers match these filters"),
                                     QStringLiteral("Change or clear the filters to see more customers."));
    noMatch->setObjectName(QStringLiteral("noCustomerMatches"));
    auto *none = acEmptyState(AcIcon::users, QStringLiteral("No contacts here"),
                                  QStringLiteral("Add the customers you invoice and the suppliers you buy from."));
    none->setObjectName(QStringLiteral("noContacts"));
    // The stretches above and below keep the message in the middle; both messages sit between them
    // and render() shows one at a time.
    column->addStretch(1);
    column->addWidget(noMatch);
    column->addWidget(none);
    column->addStretch(1);
    m_noMatches.push_back(noMatch);
    m_noContacts.push_back(none);
    // Turns null when the screen is destroyed, so a tap that still arrives afterwards does nothing
    // instead of using a deleted page.
    QPointer<ContactsScreen> alive(this);
    auto *table = new AcTable<Contact>(contactColumns(customerView, m_values),
                                       {.onTap = [alive](const Contact &contact) {
                                            if (alive)
                                                (void)openAcLink(alive, AcLink::contact, contact.id);
                                        },
                                        .empty = holder,
                                        .noun = QStringLiteral("contact"),
                                        .key = [](const Contact &contact) { return contact.id; }});
    table->setObjectName(customerView ? QStringLiteral("customersTable") : QStringLiteral("contactsTable"));
    return table;
}

// Creates the four dropdowns and the Clear button, whose callbacks lead to the setters above. No
// choice is set here, as render() does that from m_filter.
QWidget *ContactsScreen::makeCustomerFilters()
{
    m_balance = new AcDropdown<std::optional<ContactBalanceFilter>>(
        {.items = contactFilterItems({ContactBalanceFilter::owes, ContactBalanceFilter::overdue, ContactBalanceFilter::inCredit,
                                      ContactBalanceFilter::settled},
                                     &balanceFilterLabel),
         .onChanged = [this](const std::optional<ContactBalanceFilter> &filter) { setBalanceFilter(filter); }});
    m_balance->setObjectName(QStringLiteral("balanceFilter"));
    m_balance->setFixedWidth(170);
    m_activity = new AcDropdown<std::optional<ContactActivityFilter>>(
        {.items = contactFilterItems({ContactActivityFilter::recent, ContactActivityFilter::dormant, ContactActivityFilter::never},
                                     &activityFilterLabel),
         .onChanged = [this](const std::optional<ContactActivityFilter> &filter) { setActivityFilter(filter); }});
    m_activity->setObjectName(QStringLiteral("activityFilter"));
    m_activity->setFixedWidth(210);
    // A plain bool rather than an optional: the filter is either off or on, so "Any quotes" is
    // simply false.
    m_quotes = new AcDropdown<bool>({.items = {{false, QStringLiteral("Any quotes")}, {true, QStringLiteral("Has open quotes")}},
                                     .onChanged = [this](const bool &only) { setOpenQuotesOnly(only); }});
    m_quotes->setObjectName(QStringLiteral("quotesFilter"));
    m_quotes->setFixedWidth(160);
    // Starts with the two fixed entries only; render() puts in the loaded price lists.
    m_priceList = new AcDropdown<std::optional<QString>>(
        {.items = priceListFilterItems({}),
         .onChanged = [this](const std::optional<QString> &priceList) { setPriceListFilter(priceList); }});
    m_priceList->setObjectName(QStringLiteral("priceListFilter"));
    m_priceList->setFixedWidth(170);
    m_clear = acButton(QStringLiteral("Clear"), ButtonRole::ghost, [this] { clearCustomerFilters(); });
    m_clear->setObjectName(QStringLiteral("clearCustomerFilters"));
    m_clear->setButtonSize(ButtonSize::small);
    // Wraps onto a second line on a narrow window rather than scroll sideways.
    auto *filters = new QWidget;
    filters->setObjectName(QStringLiteral("customerFilters"));
    auto *flow = new FlowLayout(8, 8, filters);
    flow->setContentsMargins(0, 0, 0, 0);
    // The list type is spelled out because the pointers are of different widget classes, from
    // which a bare braced list could not deduce one type. Clear comes last, after the filters it
    // resets.
    for (QWidget *filter : std::initializer_list<QWidget *>{m_balance, m_activity, m_quotes, m_priceList, m_clear})
        flow->addWidget(filter);
    return filters;
}

// Each button opens the contact dialog with its kind already chosen. The dialog's result is
// dropped: the page changes only when contactsProvider does, through the watch set in the
// constructor.
std::vector<QWidget *> ContactsScreen::headerActions()
{
    auto *supplier = acButton(QStringLiteral("New supplier"), ButtonRole::secondary,
                                  [this] { (void)showContactDialog(this, {.kind = ContactKind::supplier}); });
    supplier->setObjectName(QStringLiteral("newSupplier"));
    supplier->setKitIcon(acKitIcon(AcIcon::package));
    auto *customer = acButton(QStringLiteral("New customer"), ButtonRole::primary,
                                  [this] { (void)showContactDialog(this, {.kind = ContactKind::customer}); });
    customer->setObjectName(QStringLiteral("newCustomer"));
    customer->setKitIcon(acKitIcon(AcIcon::users));
    return {supplier, customer};
}

} // namespace oz::accounting
