/*
 * Lays out the price management page: a header, the tabs and a body that holds the pane of the
 * current tab. The tab and the selected list and customer are kept here rather than in the panes,
 * so a selection outlives the pane that made it. Tab presses, selections and reloaded data end in
 * render(), which brings the header and pane in line with the tab and then hands the pane its
 * data. Header and pane are replaced only when the tab changes; other renders reuse them.
 */
#include "accounting/src/ui/screens/pricing/pricing_screen.h"

#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/screens/pricing/price_checker.h"
#include "accounting/src/ui/screens/pricing/price_list_dialog.h"
#include "accounting/src/ui/screens/pricing/price_lists_pane.h"
#include "accounting/src/ui/screens/pricing/special_prices_pane.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// On a phone the tab's content is this high inside the scrolling page: the list strip, the
// list's panel and room for its prices.
constexpr int kPricingPhoneHeight = 720;

void discardPricingView(QWidget *widget)
{
    // The pressed control may be inside: the old view goes on the next turn.
    widget->hide();
    // Leaving the parent takes the widget out of its layout at once, so the replacement does not
    // share the space with it until the deferred delete runs.
    widget->setParent(nullptr);
    widget->deleteLater();
}

// Lists that have no value yet read as an empty vector, the same as having none.
std::vector<PriceList> loadedPriceLists(const tk::AsyncValue<std::vector<PriceList>> &lists)
{
    return lists.value() ? *lists.value() : std::vector<PriceList>{};
}

} // namespace

// m_lookups is built from m_ref, so m_ref has to be initialised first.
PricingScreen::PricingScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_lookups(m_ref, this, [this] { render(); })
{
    setObjectName(QStringLiteral("pricingScreen"));
    m_tabs = new AcPivotTabs<PricingTab>({{PricingTab::lists, QStringLiteral("Price lists")},
                                          {PricingTab::special, QStringLiteral("Customer special prices")},
                                          {PricingTab::checker, QStringLiteral("Price simulation")}},
                                         [this](const PricingTab &tab) { setTab(tab); });
    m_tabs->setObjectName(QStringLiteral("pricingTabs"));

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    // Kept because placeHeader later inserts the header into this column.
    m_column = column;
    column->setSpacing(space::k14);
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    // The header goes above the tabs as the tab asks.
    column->addWidget(m_tabs);
    auto *body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    column->addWidget(acFill(body, kPricingPhoneHeight), 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));

    m_ref.watch(priceListsProvider, this, [this](const auto &) { render(); });
    // Comes last, since render() uses the tabs, the column and the body made above.
    render();
}

PricingScreen::~PricingScreen() = default;

void PricingScreen::setTab(PricingTab tab)
{
    m_tab = tab;
    render();
}

void PricingScreen::selectList(const QString &id)
{
    m_selectedListId = id;
    render();
}

void PricingScreen::selectCustomer(const QString &id)
{
    m_selectedCustomerId = id;
    render();
}

QCoro::Task<> PricingScreen::newList()
{
    tk::Future<std::optional<QString>> closed = showPriceListDialog(this, std::nullopt);
    const std::optional<QString> id = co_await tk::guarded(this, std::move(closed));
    // Without an id the selection stays as it was. A new id may be selected before the reloaded
    // lists contain it; shownPriceList then gives the first list, and the render that follows the
    // reload finds the new one.
    if (id)
        selectList(*id);
}

// The order matters: placeTab creates the pane and sets its pointer, and only then can the data be
// handed over. One pane exists at a time, so at most one of the two calls below runs; the price
// checker is given nothing here beyond the ref it was built with.
void PricingScreen::render()
{
    placeHeader();
    m_tabs->setSelected(m_tab);
    placeTab();
    if (m_lists)
        m_lists->render({.lists = loadedPriceLists(m_ref.read(priceListsProvider)),
                         .contacts = m_lookups.contacts(),
                         .products = m_lookups.productMap(),
                         .selectedId = m_selectedListId});
    if (m_special)
        m_special->render({.contacts = m_lookups.contacts(), .products = m_lookups.productMap(), .selectedId = m_selectedCustomerId});
}

// Only the lists tab has an action; the others have none, and no room kept for one.
void PricingScreen::placeHeader()
{
    // Reloads and selections on the same tab stop here, so the header and its button are not
    // replaced under the user.
    if (m_header && m_headerTab == m_tab)
        return;
    // The old button goes with the old header, so the pointer is cleared first and stays null on
    // tabs without an action.
    m_newList = nullptr;
    std::vector<QWidget *> actions;
    if (m_tab == PricingTab::lists) {
        m_newList = acButton(QStringLiteral("New price list"), ButtonRole::primary, [this] { tk::launch(this, newList()); });
        m_newList->setKitIcon(acKitIcon(AcIcon::plus));
        m_newList->setObjectName(QStringLiteral("newPriceList"));
        actions.push_back(m_newList);
    }
    auto *header = new AcPageHeader(
        {.title = QStringLiteral("Price management"),
         .subtitle = QStringLiteral("Price lists, quantity breaks and customer agreements. Precedence: customer special price → "
                                    "price-list quantity break → list adjustment → standard price."),
         .actions = std::move(actions)});
    header->setObjectName(QStringLiteral("pricingHeader"));
    if (m_header)
        discardPricingView(m_header);
    // Index 0 puts the header above the tabs, which the constructor has already added.
    m_column->insertWidget(0, header);
    m_header = header;
    m_headerTab = m_tab;
}

void PricingScreen::placeTab()
{
    // Without this each render would build a new pane and lose what the old one holds, such as a
    // table's sort and scroll.
    if (m_placedTab == m_tab)
        return;
    // The three pointers have different types, so the list's element type is spelled out as
    // QWidget.
    for (QWidget *shown : std::initializer_list<QWidget *>{m_lists, m_special, m_checker})
        if (shown)
            discardPricingView(shown);
    // Cleared together, so that render() cannot feed a pane that is waiting to be deleted; the
    // switch then sets just the one for the current tab.
    m_lists = nullptr;
    m_special = nullptr;
    m_checker = nullptr;
    switch (m_tab) {
    case PricingTab::lists:
        m_lists = new PriceListsPane(m_ref, [this](const QString &id) { selectList(id); });
        m_body->addWidget(m_lists);
        break;
    case PricingTab::special:
        m_special = new SpecialPricesPane(m_ref, [this](const QString &id) { selectCustomer(id); });
        m_body->addWidget(m_special);
        break;
    case PricingTab::checker:
        m_checker = new PriceChecker(m_ref);
        m_body->addWidget(m_checker);
        break;
    }
    // Recorded once the pane is in place, which makes the next render of this tab return early.
    m_placedTab = m_tab;
}

} // namespace oz::accounting
