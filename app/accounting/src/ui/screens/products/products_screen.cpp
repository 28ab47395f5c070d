/*
 * Puts the product list page together and redraws it from live lists. The constructor builds the
 * header, figures, tabs and search field once and then watches the money and four list providers.
 * A provider change, a tab, a tapped figure or a keystroke all end in render(), which reads the
 * lists afresh and works out the figures and rows from them and from the stored filter and search.
 * The table is made only when the first product list arrives, and it shares one Money object with
 * the screen, so a changed currency reaches cells that already exist. Handlers that may outlive
 * the screen go through a QPointer.
 */
#include "accounting/src/ui/screens/products/products_screen.h"

#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/materials_menu.h"
#include "accounting/src/ui/kit/sale_product_detail_screen.h"
#include "accounting/src/ui/kit/sale_product_dialog.h"
#include "accounting/src/ui/screens/products/import_starter_catalog.h"
#include "accounting/src/ui/screens/products/pricing_settings_dialog.h"

#include <toolkit/async/launch.h>

#include <QListView>
#include <QPointer>

namespace oz::accounting {
namespace {

// Lets render() treat a list that is still loading or has failed as an empty one. The result
// refers either into `loaded` or to the empty object below, so it must not be kept longer than
// `loaded` itself.
template<class T>
const T &productsValueOf(const tk::AsyncValue<T> &loaded)
{
    // Static because a reference to it is returned; a plain local would be gone by then. There is
    // one per list type.
    static const T none;
    return loaded.value() ? *loaded.value() : none;
}

// Builds the three figures from counts already worked out. `show` is copied into each tap handler,
// because render() passes a temporary that is gone once this returns. With 12 active products, 9
// of them with groups, the second figure reads 9 with the note "3 without". The first figure has
// no tap handler.
std::vector<AcKpi> productsKpis(const SaleProductFigures &figures, const std::function<void(ProductsFilter)> &show)
{
    // One test picks both the note and the tone, so the warning colour and "Quotes flag these" go
    // together from a count of 1 upwards.
    const bool review = figures.review > 0;
    return {{.label = QStringLiteral("Products"),
             .value = QString::number(figures.active),
             .note = QString::number(figures.archived) + QStringLiteral(" archived")},
            {.label = QStringLiteral("With material groups"),
             .value = QString::number(figures.withGroups),
             .note = QString::number(figures.active - figures.withGroups) + QStringLiteral(" without"),
             .onTap = [show] { show(ProductsFilter::noGroups); }},
            {.label = QStringLiteral("Estimated rates"),
             .value = QString::number(figures.review),
             .note = review ? QStringLiteral("Quotes flag these") : QStringLiteral("All rates confirmed"),
             .tone = review ? AcTone::warning : AcTone::positive,
             .onTap = [show] { show(ProductsFilter::review); }}};
}

// The rate cells hold the shared pointer and read the Money each time a cell is made. render() can
// therefore overwrite that object in place without building the columns again. Passing a copy of
// the Money would freeze the format the table was made with.
std::vector<AcColumn<SaleProductRow>> saleProductColumns(std::shared_ptr<const Money> money)
{
    // Codes and names sort by their lower-case form, so "ab2" and "AB2" rank alike while the cell
    // keeps the spelling as entered.
    return {{.label = QStringLiteral("Code"),
             .flex = 3,
             .cell = [](const SaleProductRow &r) { return AcCell::link(r.product.code).bolder(); },
             .sortKey = [](const SaleProductRow &r) -> AcSortKey { return r.product.code.toLower(); }},
            {.label = QStringLiteral("Name"),
             .flex = 5,
             .cell = [](const SaleProductRow &r) { return AcCell::text(r.product.name); },
             .sortKey = [](const SaleProductRow &r) -> AcSortKey { return r.product.name.toLower(); }},
            {.label = QStringLiteral("Priced"),
             .cell = [](const SaleProductRow &r) { return r.pricing ? AcCell::muted(PricingMethodX::label(*r.pricing)) : AcCell::dash(); },
             .sortKey = [](const SaleProductRow &r) -> AcSortKey {
                 // Sorts by the numeric value of the pricing method, not by its label, so the
                 // order follows the enum. A product without pricing gives an empty key and shows
                 // a dash.
                 return r.pricing ? AcSortKey(qint64(*r.pricing)) : std::nullopt;
             }},
            {.label = QStringLiteral("Material groups"),
             .flex = 4,
             .cell = [](const SaleProductRow &r) { return AcCell::text(r.groups.join(QStringLiteral(", "))); }},
            {.label = QStringLiteral("General rate"),
             .numeric = true,
             .cell = [money](const SaleProductRow &r) {
                 // A rate of 0 shows as a dash, yet its sort key is still the number 0, so such
                 // rows sort as the amount 0 and not as rows without a key.
                 return r.product.salePriceMinor == 0 ? AcCell::dash() : AcCell::amount(*money, r.product.salePriceMinor);
             },
             .sortKey = [](const SaleProductRow &r) -> AcSortKey { return r.product.salePriceMinor; }}};
}

} // namespace

// The Money is read through m_ref because `ref` has been moved from by then. This relies on m_ref
// being declared before m_money in the class, since members are initialised in that order.
ProductsScreen::ProductsScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_money(std::make_shared<Money>(m_ref.read(moneyProvider)))
{
    setObjectName(QStringLiteral("productsScreen"));
    auto *header = new AcPageHeader({.title = QStringLiteral("Products"),
                                     .subtitle = QStringLiteral("What you sell: how each is priced on quotes, and the kinds of stock it uses"),
                                     .actions = headerActions()});
    m_figures = new AcKpiStrip;
    m_tabs = new AcTabs<ProductsFilter>({{ProductsFilter::active, QStringLiteral("All products")},
                                         {ProductsFilter::noGroups, QStringLiteral("No material groups")},
                                         {ProductsFilter::review, QStringLiteral("Estimated rates")},
                                         {ProductsFilter::archived, QStringLiteral("Archived")}},
                                        [this](const ProductsFilter &filter) { setFilter(filter); });
    m_searchField = new AcSearchField(QStringLiteral("Code or name"), 260, [this](const QString &text) { setSearch(text); });
    m_async = new AcAsync;

    acListPage(this, {header, m_figures, new AcFilterBar({m_tabs}, m_searchField)}, m_async);

    // Generic because the providers hold different value types. The value passed in is ignored, as
    // render() reads each list itself.
    const auto rerender = [this](const auto &) { render(); };
    m_ref.watch(moneyProvider, this, rerender);
    m_ref.watch(saleProductsProvider, this, rerender);
    m_ref.watch(catalogProductsProvider, this, rerender);
    m_ref.watch(productMaterialGroupsProvider, this, rerender);
    m_ref.watch(materialGroupsProvider, this, rerender);
    // Comes last: render() uses the strip, the tabs and the frame, so all three must exist by now.
    render();
}

// Reached from the tabs and from tapped figures, so it only stores the choice and leaves it to
// render() to bring tabs and rows into line.
void ProductsScreen::setFilter(ProductsFilter filter)
{
    m_filter = filter;
    render();
}

void ProductsScreen::setSearch(const QString &text)
{
    // Lower-cased but not trimmed: a trailing space is part of what is looked for.
    m_search = text.toLower();
    render();
}

// Safe to repeat at will is not assumed of the parts below, so each is handled on its own terms:
// the figures are compared first, the table is reused, and the rows are replaced. Only the product
// list decides what the frame shows.
void ProductsScreen::render()
{
    *m_money = m_ref.read(moneyProvider);
    const tk::AsyncValue<std::vector<SaleProduct>> &loaded = m_ref.read(saleProductsProvider);
    const std::vector<SaleProduct> &products = productsValueOf(loaded);
    // The other lists are not shown when they fail: a product then has no pricing and no groups.
    const SaleProductFacts facts = saleProductFacts(productsValueOf(m_ref.read(catalogProductsProvider)),
                                                    productsValueOf(m_ref.read(materialGroupsProvider)),
                                                    productsValueOf(m_ref.read(productMaterialGroupsProvider)));
    // The strip remakes its cells, so only when a figure changed: a keystroke leaves them be.
    const SaleProductFigures figures = saleProductFigures(products, facts);
    // m_shownFigures starts empty, so the first pass differs from any figures, even all zeros, and
    // fills the strip.
    if (figures != m_shownFigures) {
        m_shownFigures = figures;
        m_figures->setItems(productsKpis(figures, [this](ProductsFilter filter) { setFilter(filter); }));
    }
    // A filter chosen by tapping a figure has not gone through the tabs, so the selection is set
    // from m_filter here.
    m_tabs->setSelected(m_filter);
    // The callback borrows `products` and `facts` from this call, so it is valid only while
    // render() is running.
    m_async->render(loaded, [&](const std::vector<SaleProduct> &) {
        // Made with the first list: the frame deletes what it showed should the list ever go.
        if (!m_table)
            m_table = makeTable();
        // Tab and search apply together: a row has to pass both to be listed.
        m_table->setRows(listedSaleProducts(products, facts, m_filter, m_search));
        m_table->body()->viewport()->update(); // the money may have changed the cells
        return m_table.data();
    });
}

// Besides returning the buttons it sets m_pricing and m_new, which the accessors hand out. It runs
// while the constructor is still building the header, so it must not touch the strip, tabs or
// frame, which are made later.
std::vector<QWidget *> ProductsScreen::headerActions()
{
    QPointer<ProductsScreen> alive(this);
    m_pricing = new AcMenuButton(QStringLiteral("Quotation pricing"), ButtonRole::secondary,
                                 {{.label = QStringLiteral("Import starter catalog…"),
                                   .onChosen =
                                       [alive] {
                                           // The pointer is tested before `alive->m_ref` is read,
                                           // as a menu choice could arrive after the screen has
                                           // been deleted.
                                           if (alive)
                                               tk::launch(alive, importStarterCatalog(alive, alive->m_ref));
                                       }},
                                  {.label = QStringLiteral("Small-area pricing…"), .onChosen = [alive] {
                                       if (alive)
                                           showPricingSettingsDialog(alive);
                                   }}});
    m_pricing->setObjectName(QStringLiteral("quotationPricingMenu"));
    m_pricing->setKitIcon(acKitIcon(AcIcon::sliders));
    // The new product shows up when the books' lists reload.
    m_new = acButton(QStringLiteral("New product"), ButtonRole::primary, [alive] {
        // The dialog gets no product, which is what sets this call apart from editing one.
        if (alive)
            showSaleProductDialog(alive, std::nullopt, {});
    });
    m_new->setObjectName(QStringLiteral("newProduct"));
    m_new->setKitIcon(acKitIcon(AcIcon::plus));
    return {materialsMenu(this), m_pricing, m_new};
}

// Called by render() whenever m_table is null: the first time, and again if the frame has deleted
// the earlier table, which the QPointer then reports as null.
AcTable<SaleProductRow> *ProductsScreen::makeTable()
{
    QPointer<ProductsScreen> alive(this);
    // One text serves all four tabs and a search that finds nothing.
    auto *empty = acEmptyState(AcIcon::grid, QStringLiteral("No products here"),
                                   QStringLiteral("Add what you sell, or import the starter catalog from Quotation pricing."));
    empty->setObjectName(QStringLiteral("noProducts"));
    auto *table = new AcTable<SaleProductRow>(
        saleProductColumns(m_money),
        {.onTap =
             [alive](const SaleProductRow &row) {
                 // The detail page is given the product's id, not the row, so it does not depend
                 // on rows that the next render() replaces.
                 if (alive)
                     (void)pushAcPage(alive, new SaleProductDetailScreen(alive->m_ref, row.product.id));
             },
         .empty = empty,
         .noun = QStringLiteral("product"),
         .key = [](const SaleProductRow &row) { return row.product.id; }});
    table->setObjectName(QStringLiteral("productsTable"));
    return table;
}

} // namespace oz::accounting
