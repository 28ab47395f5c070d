/*
 * Lays out a fixed frame once (header slot, figures, side pane, stock table) and refills it in
 * render(), which runs at the end of the constructor and again when a watched provider or the
 * lookups change. render() finds the product by id, joins its pricing, groups and stock items to
 * it, and passes the results to the widgets. Money and on-hand quantities take another way: they
 * go into one SaleProductStockValues object, shared with the table's columns, whose cells read it
 * when they are asked for their content.
 */
#include "accounting/src/ui/kit/sale_product_detail_screen.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/pricing_method.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_pane_row.h"
#include "accounting/src/ui/kit/ac_pane_scroll.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/product_pricing_panel.h"
#include "accounting/src/ui/kit/sale_product_dialog.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {

// Shared by the screen and the column lambdas, so new quantities or another currency reach the
// cells without new columns. The currency set here holds only until render() first finds the
// product.
struct SaleProductStockValues {
    Money money{QStringLiteral("AED"), 2};
    DoubleMap onHand;
};

namespace {

constexpr int kSaleProductPaneWidth = 310;

// Searches from the front and takes the first match. An item without an entry counts as 0, so the
// table treats unknown stock, or stock still loading, as none on hand.
double saleProductOnHand(const DoubleMap &onHand, const QString &itemId)
{
    for (const auto &[id, quantity] : onHand)
        if (id == itemId)
            return quantity;
    return 0;
}

// The lambdas keep `values` alive and look into it at each call, not when the columns are made.
// They therefore give the numbers of the latest render(), provided that render() changes the same
// object and does not swap it for another.
std::vector<AcColumn<SaleProductStockRow>> saleProductStockColumns(std::shared_ptr<const SaleProductStockValues> values)
{
    std::vector<AcColumn<SaleProductStockRow>> columns;
    columns.push_back({.label = QStringLiteral("Group"), .flex = 3, .cell = [](const SaleProductStockRow &r) {
                           return AcCell::text(r.group.name).bolder();
                       }});
    columns.push_back({.label = QStringLiteral("SKU"), .cell = [](const SaleProductStockRow &r) { return AcCell::link(r.item.sku).bolder(); }});
    columns.push_back({.label = QStringLiteral("Stock item"), .flex = 5, .cell = [](const SaleProductStockRow &r) { return AcCell::text(r.item.name); }});
    columns.push_back({.label = QStringLiteral("On hand"), .numeric = true, .cell = [values](const SaleProductStockRow &r) {
                           return AcCell::text(formatQuantity(saleProductOnHand(values->onHand, r.item.id)) + QLatin1Char(' ') + r.item.unit);
                       }});
    columns.push_back({.label = QStringLiteral("Avg cost"), .numeric = true, .cell = [values](const SaleProductStockRow &r) {
                           // Both prices are in minor units. Only a stock item has a running
                           // average, which may be fractional, so roundMinor makes it a whole
                           // amount before it is formatted; other kinds show their purchase price.
                           const double cost = r.item.kind == ProductKind::stock ? r.item.averageCost : double(r.item.purchasePriceMinor);
                           return AcCell::amount(values->money, roundMinor(cost));
                       }});
    return columns;
}

std::vector<AcKpi> saleProductKpis(const SaleProduct &product, const std::optional<CatalogProduct> &pricing,
                                   const std::vector<MaterialGroup> &groups, const Money &money)
{
    // A price of 0 means that the product has no general rate. It shows a dash and "From the
    // selected option", while a product with a price shows the amount and, as its note, the
    // pricing method or, without catalog pricing, its unit, such as "Per pcs".
    const bool rated = product.salePriceMinor != 0;
    const QString method = pricing ? PricingMethodX::label(pricing->pricingMethod) : QStringLiteral("–");
    const bool review = pricing && pricing->needsReview;
    QStringList names;
    for (const MaterialGroup &group : groups)
        names << group.name;
    return {{.label = QStringLiteral("General rate"),
             .value = rated ? money.format(product.salePriceMinor) : QStringLiteral("–"),
             .note = !rated ? QStringLiteral("From the selected option") : pricing ? method : QStringLiteral("Per ") + product.unit},
            {.label = QStringLiteral("Priced"),
             .value = method,
             .note = review ? QStringLiteral("Estimated rates: quotes flag it") : QStringLiteral("On generated quotes"),
             .tone = review ? AcTone::warning : AcTone::neutral},
            {.label = QStringLiteral("Material groups"),
             .value = QString::number(groups.size()),
             .note = names.isEmpty() ? QStringLiteral("Nothing suggested to production") : names.join(QStringLiteral(", "))}};
}

// Lets callers loop over a provider's list without asking whether it has loaded: no value reads as
// an empty list. The result is a reference into `loaded`, so it must not be used after that value
// is gone; `none` is static because a reference to a local would dangle.
template <typename T>
const std::vector<T> &saleProductListOf(const tk::AsyncValue<std::vector<T>> &loaded)
{
    static const std::vector<T> none;
    return loaded.value() ? *loaded.value() : none;
}

} // namespace

SaleProductDetailScreen::SaleProductDetailScreen(tk::Ref ref, QString saleProductId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_id(std::move(saleProductId)), m_lookups(m_ref, this, [this] { render(); }),
      m_values(std::make_shared<SaleProductStockValues>())
{
    setObjectName(QStringLiteral("saleProductDetailScreen"));
    m_figures = new AcKpiStrip;
    QPointer<SaleProductDetailScreen> alive(this);
    m_table = new AcTable<SaleProductStockRow>(
        saleProductStockColumns(m_values),
        {.onTap = [alive](const SaleProductStockRow &row) {
             if (alive)
                 (void)openAcLink(alive, AcLink::product, row.item.id);
         },
         .empty = acEmptyState(AcIcon::layers, QStringLiteral("No material groups"),
                                   QStringLiteral("Edit the product to choose the kinds of stock it uses. Production sees their items "
                                                  "first when recording materials on a task.")),
         .noun = QStringLiteral("stock item")});
    m_table->setObjectName(QStringLiteral("saleProductStockTable"));

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(space::k14);
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    // The slots keep the places of header, details and pricing in the page, so render() can delete
    // a widget and add its successor without moving its neighbours.
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headerSlot);
    column->addWidget(m_figures);
    column->addSpacing(space::k2);
    auto *paneInside = new QWidget;
    auto *pane = new QVBoxLayout(paneInside);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(space::k16);
    m_detailsSlot = new QVBoxLayout;
    m_pricingSlot = new QVBoxLayout;
    pane->addLayout(m_detailsSlot);
    pane->addLayout(m_pricingSlot);
    pane->addStretch(1);
    auto *paneScroll = new AcPaneScroll(paneInside);
    column->addWidget(acFill(new AcPaneRow(paneScroll, kSaleProductPaneWidth, m_table), 820), 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_body = acScrollOnPhone(page);
    outer->addWidget(m_body);

    // One generic callback serves all seven providers: it ignores the value it is given, since
    // render() reads everything afresh. The watches come after the layout because render() uses
    // the slots, figures and table made above.
    const auto rerender = [this](const auto &) { render(); };
    m_ref.watch(saleProductsProvider, this, rerender);
    m_ref.watch(moneyProvider, this, rerender);
    m_ref.watch(saleProductMaterialsProvider, this, rerender);
    m_ref.watch(catalogProductsProvider, this, rerender);
    m_ref.watch(materialGroupsProvider, this, rerender);
    m_ref.watch(productMaterialGroupsProvider, this, rerender);
    m_ref.watch(onHandProvider, this, rerender);
    render();
}

SaleProductDetailScreen::~SaleProductDetailScreen() = default;

// Only a missing product hides the page. Pricing, groups, materials or stock that have not loaded
// count as empty, and the page fills up as each of them arrives.
void SaleProductDetailScreen::render()
{
    const std::vector<SaleProduct> &products = saleProductListOf(m_ref.read(saleProductsProvider));
    const auto found = std::find_if(products.begin(), products.end(), [this](const SaleProduct &p) { return p.id == m_id; });
    // The list has not loaded, or the product is no longer in it. Clearing m_shown makes
    // showsProduct() false and also has the header built anew if the product comes back, as an
    // empty optional differs from any product.
    if (found == products.end()) {
        m_body->hide();
        m_shown.reset();
        return;
    }
    const SaleProduct product = *found;
    m_body->show();
    // Written into the existing object, which the column lambdas hold; a new one would leave the
    // cells reading the old figures.
    m_values->money = m_ref.read(moneyProvider);
    const tk::AsyncValue<DoubleMap> &onHand = m_ref.read(onHandProvider);
    m_values->onHand = onHand.value() ? *onHand.value() : DoubleMap();

    // Emptied first, so the edit dialog is not handed rows that the books no longer list for this
    // product.
    m_materials.clear();
    if (const auto &materials = m_ref.read(saleProductMaterialsProvider); materials.value())
        for (const auto &[id, rows] : *materials.value())
            if (id == m_id)
                m_materials = rows;
    // Stays empty without a catalog entry of this id; the figures then show a dash for the pricing
    // method.
    std::optional<CatalogProduct> pricing;
    for (const CatalogProduct &each : saleProductListOf(m_ref.read(catalogProductsProvider)))
        if (!pricing && each.id == m_id)
            pricing = each;
    std::vector<MaterialGroup> groups;
    const tk::AsyncValue<TextListMap> &links = m_ref.read(productMaterialGroupsProvider);
    const std::vector<MaterialGroup> &allGroups = saleProductListOf(m_ref.read(materialGroupsProvider));
    // Keeps the order of the product's own links. A linked id whose group is not among the loaded
    // groups is skipped.
    for (const QString &groupId : links.value() ? links.value()->value(m_id) : QStringList()) {
        const auto group = std::find_if(allGroups.begin(), allGroups.end(), [&](const MaterialGroup &g) { return g.id == groupId; });
        if (group != allGroups.end())
            groups.push_back(*group);
    }
    const QHash<QString, Product> items = m_lookups.productMap();
    // One row for each pair of group and item, so an item in two groups appears twice: groups
    // holding A, B and B, C give the rows A, B, B, C. Items that the lookups do not know are left
    // out.
    std::vector<SaleProductStockRow> rows;
    for (const MaterialGroup &group : groups)
        for (const QString &itemId : group.productIds)
            if (items.contains(itemId))
                rows.push_back({group, items.value(itemId)});

    // The header depends on the product alone, so a change in stock or pricing leaves it and its
    // Edit button in place.
    if (product != m_shown) {
        m_shown = product;
        QPointer<SaleProductDetailScreen> alive(this);
        // The button carries its own copy of the product, which stays current because a changed
        // product gets a new button. m_materials is read through `this` at the press, hence the
        // test of `alive` before it.
        auto *edit = acButton(QStringLiteral("Edit"), ButtonRole::primary, [this, alive, product] {
            if (alive)
                showSaleProductDialog(alive, product, m_materials);
        });
        edit->setKitIcon(acKitIcon(AcIcon::edit));
        // Deleting a widget also takes it out of its layout. For the first product m_header is
        // null and this does nothing.
        delete m_header;
        m_header = new AcPageHeader({.title = product.name,
                                     .subtitle = QStringLiteral("Code ") + product.code + QStringLiteral(" · per ") + product.unit,
                                     .actions = {edit},
                                     .badge = product.isActive ? std::nullopt
                                                               : std::optional(AcBadgeLook{QStringLiteral("Archived"), AcTone::neutral}),
                                     .crumbs = {QStringLiteral("Products")}});
        m_headerSlot->addWidget(m_header);
        // Made with the first product shown and kept from then on, so a later render() does not
        // discard the panel's state.
        if (!m_pricing) {
            m_pricing = new ProductPricingPanel(m_ref, m_id);
            m_pricingSlot->addWidget(m_pricing);
        }
    }
    m_figures->setItems(saleProductKpis(product, pricing, groups, m_values->money));

    const QHash<QString, Account> accounts = m_lookups.accountMap();
    const QHash<QString, TaxCode> taxes = m_lookups.taxCodeMap();
    auto *inside = new QWidget;
    auto *detailRows = new QVBoxLayout(inside);
    detailRows->setContentsMargins(0, 0, 0, 0);
    detailRows->setSpacing(space::k6);
    detailRows->addWidget(AcKeyValue::text(QStringLiteral("Code"), product.code));
    detailRows->addWidget(AcKeyValue::text(QStringLiteral("Unit of measure"), product.unit));
    // An account or tax id that the lookups do not know, for instance while they load, reads the
    // same as none set.
    const std::optional<QString> &account = product.salesAccountId;
    detailRows->addWidget(AcKeyValue::text(QStringLiteral("Sales account"),
                                           account && accounts.contains(*account) ? accounts.value(*account).name : QStringLiteral("Default sales")));
    const std::optional<QString> &tax = product.salesTaxCodeId;
    detailRows->addWidget(
        AcKeyValue::text(QStringLiteral("Sales tax"), tax && taxes.contains(*tax) ? taxes.value(*tax).code : QStringLiteral("Account default")));
    if (product.description) {
        auto *rule = new QFrame;
        rule->setFrameShape(QFrame::HLine);
        detailRows->addWidget(rule);
        detailRows->addWidget(acParagraph(QStringLiteral("saleProductDescription"), *product.description, &AcText::amount));
    }
    // Rebuilt at each render, unlike the header, because the account and tax names come from the
    // lookups and can change while the product does not.
    delete m_details;
    m_details = new AcPanel({.title = QStringLiteral("Product details"), .child = inside});
    m_detailsSlot->addWidget(m_details);

    m_table->setRows(std::move(rows));
    // A new quantity or currency leaves the rows themselves equal, since the cells take both from
    // m_values; this repaint brings them to the screen.
    m_table->body()->viewport()->update();
}

} // namespace oz::accounting
