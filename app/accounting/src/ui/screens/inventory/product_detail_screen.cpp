/*
 * Lays out the page of one item and keeps it in step with the books. The constructor builds fixed
 * slots once and points the lookups and four provider watches at render(), which reads everything
 * afresh. render() compares the item with m_shown: the header is remade when the item differs and
 * the right pane when its kind does, while the figures and the left panels are renewed on each
 * pass. The helpers at the top work out totals, margin and figures from plain values, and the
 * dialogs and pages opened from here get copies of the item or its id.
 */
#include "accounting/src/ui/screens/inventory/product_detail_screen.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_card.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_pane_row.h"
#include "accounting/src/ui/kit/ac_pane_scroll.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/sale_product_detail_screen.h"
#include "accounting/src/ui/screens/inventory/movements_table.h"
#include "accounting/src/ui/screens/inventory/product_dialog.h"
#include "accounting/src/ui/screens/inventory/stock_dialog.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kProductPaneWidth = 310;

struct ProductUse {
    SaleProduct product;
    double quantity;
};

// A thin rule between groups of a panel's rows.
class ProductPanelDivider final : public QWidget
{
public:
    // Nine pixels leave four above and four below the one-pixel line that paintEvent draws at y =
    // 4, so the two numbers have to change together.
    ProductPanelDivider() { setFixedHeight(9); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, 4, width(), 1), AcColors::line());
    }
};

// A panel line: a name above its code on the left, a figure on the right; tappable with a tap.
class ProductPanelRow final : public QWidget
{
public:
    // With no onTap the row is plain text; the same check decides both the hand cursor here and
    // whether a release does anything.
    ProductPanelRow(const QString &name, const QString &code, const QString &figure, std::function<void()> onTap = {})
        : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("productPanelRow"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 4, 0, 4);
        auto *names = new QVBoxLayout;
        names->setSpacing(1);
        names->addWidget(acLabel(QStringLiteral("productRowName"), name, &AcText::amount));
        names->addWidget(acLabel(QStringLiteral("productRowCode"), code, &AcText::muted));
        row->addLayout(names, 1);
        QLabel *amount = acLabel(QStringLiteral("productRowFigure"), figure, [] {
            AcTextStyle style = AcText::amount();
            style.font.setWeight(QFont::DemiBold);
            return style;
        });
        row->addWidget(amount, 0, Qt::AlignRight | Qt::AlignVCenter);
        if (m_onTap)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The tap counts on release, and only with the left button inside the row, so dragging off
        // before letting go cancels it. m_onTap is tested first because calling an empty
        // std::function throws.
        if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// Adds the quantities of all warehouses in the map. Negative entries count against the rest, so 5
// and -2 give 3, and an empty map gives 0.
double productTotalOnHand(const DoubleMap &stock)
{
    double total = 0;
    for (const auto &entry : stock)
        total += entry.second;
    return total;
}

// A warehouse without an entry gives 0, the same as one whose entry is 0, so callers cannot tell
// the two apart.
double productQuantityIn(const DoubleMap &stock, const QString &warehouseId)
{
    for (const auto &[warehouse, quantity] : stock)
        if (warehouse == warehouseId)
            return quantity;
    return 0;
}

// The margin is a percentage of the selling price, not a markup on cost: a price of 2000 with a
// cost of 1500 gives (2000 - 1500) / 2000 * 100 = 25. It is negative when the cost exceeds the
// price, as 1000 against 1250 gives -25.
std::optional<double> productMargin(const Product &product)
{
    // Without a selling price there is nothing to divide by, so the margin is absent rather than
    // 0.
    if (product.salePriceMinor == 0)
        return std::nullopt;
    // averageCost is already a double in minor units, so the purchase price is widened to match
    // and both kinds share the formula below.
    const double cost = product.kind == ProductKind::stock ? product.averageCost : double(product.purchasePriceMinor);
    return (double(product.salePriceMinor) - cost) / double(product.salePriceMinor) * 100;
}

// Stock items get five figures and the other kinds three; selling price comes first and margin
// last in both cases. The total is passed in, so this function reads no provider.
std::vector<AcKpi> productKpis(const Product &p, double total, const Money &money)
{
    const bool stock = p.kind == ProductKind::stock;
    // A reorder level of 0 means none is set and never warns. Reaching the level already counts as
    // low: with a level of 10, a total of 10 warns and 10.5 does not.
    const bool low = stock && p.reorderLevel > 0 && total <= p.reorderLevel;
    const QString perUnit = QStringLiteral("Standard, per ") + p.unit;
    std::vector<AcKpi> kpis{{.label = QStringLiteral("Selling price"), .value = money.format(p.salePriceMinor), .note = perUnit}};
    if (stock) {
        kpis.push_back({.label = QStringLiteral("On hand"),
                        .value = formatQuantity(total) + QLatin1Char(' ') + p.unit,
                        .note = p.reorderLevel > 0 ? QStringLiteral("Reorder level ") + formatQuantity(p.reorderLevel)
                                                   : QStringLiteral("No reorder level"),
                        .tone = low ? AcTone::warning : AcTone::neutral});
        kpis.push_back({.label = QStringLiteral("Average cost"), .value = money.format(roundMinor(p.averageCost)), .note = QStringLiteral("Weighted average")});
        // The product is rounded once, from the unrounded average cost. Three units at 33.4 make
        // 100.2 and show as 100, whereas multiplying the rounded 33 would give 99.
        kpis.push_back({.label = QStringLiteral("Inventory value"),
                        .value = money.format(roundMinor(total * p.averageCost)),
                        .note = QStringLiteral("On hand × average cost")});
    } else {
        kpis.push_back({.label = QStringLiteral("Purchase cost"), .value = money.format(p.purchasePriceMinor), .note = perUnit});
    }
    const std::optional<double> margin = productMargin(p);
    // One decimal is shown, so 33.333 reads 33.3%. A missing margin shows a dash in a neutral
    // tone, and a margin of exactly 0 takes the positive tone.
    kpis.push_back({.label = QStringLiteral("Margin"),
                    .value = margin ? QString::number(*margin, 'f', 1) + QLatin1Char('%') : QStringLiteral("–"),
                    .note = stock ? QStringLiteral("At average cost") : QStringLiteral("At standard cost"),
                    .tone = !margin ? AcTone::neutral : *margin >= 0 ? AcTone::positive : AcTone::negative});
    return kpis;
}

// Adding the rows to the layout makes them children of the returned widget, which is how the bare
// pointers collected by makePanels() get their owner.
QWidget *productPanelColumn(const std::vector<QWidget *> &rows)
{
    auto *inside = new QWidget;
    auto *column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    for (QWidget *row : rows)
        column->addWidget(row);
    return inside;
}

// Gives the loaded list, or an empty one while there is no value. The result is a reference into
// the argument, which has to outlive its use; the empty list is static so that it can be referred
// to as well.
template <typename T>
const std::vector<T> &productPageListOf(const tk::AsyncValue<std::vector<T>> &loaded)
{
    static const std::vector<T> none;
    return loaded.value() ? *loaded.value() : none;
}

} // namespace

// The lookups take m_ref and not ref, which has been moved from by then. This relies on m_ref
// being declared before m_lookups in the class.
ProductDetailScreen::ProductDetailScreen(tk::Ref ref, QString productId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_productId(std::move(productId)), m_lookups(m_ref, this, [this] { render(); })
{
    setObjectName(QStringLiteral("productDetailScreen"));
    m_figures = new AcKpiStrip;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(space::k14);
    // The page margins are set only in this callback. It ignores the flag it gets and asks
    // acPagePaddingOf about this widget instead.
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    // The three slots are empty layouts that render() fills; their contents are deleted and
    // remade, while the slots and the figure strip stay for the life of the page.
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headerSlot);
    column->addWidget(m_figures);
    auto *paneInside = new QWidget;
    m_panelSlot = new QVBoxLayout(paneInside);
    m_panelSlot->setContentsMargins(0, 0, 0, 0);
    auto *paneScroll = new AcPaneScroll(paneInside);
    auto *right = new QWidget;
    m_rightSlot = new QVBoxLayout(right);
    m_rightSlot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(acFill(new AcPaneRow(paneScroll, kProductPaneWidth, right), 820), 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // render() hides and shows this widget to blank the page, so it must be set before the first
    // render() at the end.
    m_body = acScrollOnPhone(page);
    outer->addWidget(m_body);

    // The parameter is generic so that one callback fits providers of different value types. The
    // value is ignored because render() reads whatever it needs itself.
    const auto rerender = [this](const auto &) { render(); };
    m_ref.watch(moneyProvider, this, rerender);
    m_ref.watch(productStockProvider(m_productId), this, rerender);
    m_ref.watch(saleProductsProvider, this, rerender);
    m_ref.watch(saleProductMaterialsProvider, this, rerender);
    // Fills the page at once with what is already known; the widgets and slots that render() uses
    // all exist by this point.
    render();
}

void ProductDetailScreen::render()
{
    const QHash<QString, Product> products = m_lookups.productMap();
    // Clearing m_shown makes showsProduct() false and forces a new header and right pane if the
    // item comes back, since the comparison below then finds a difference. The old widgets stay in
    // place, hidden with the body.
    if (!products.contains(m_productId)) {
        m_body->hide();
        m_shown.reset();
        return;
    }
    const Product product = products.value(m_productId);
    m_body->show();
    const tk::AsyncValue<DoubleMap> &stock = m_ref.read(productStockProvider(m_productId));
    // Until the stock is in, the total counts as 0; the watch on the stock provider renders again
    // when it changes.
    const double total = stock.value() ? productTotalOnHand(*stock.value()) : 0;

    // The header and the right pane change only with the item, so a reload of the stock does
    // not remake a button under the pointer nor the movements table.
    if (product != m_shown) {
        // Has to be worked out before m_shown is overwritten on the next line. An empty m_shown
        // counts as a change, so the first render creates the right pane.
        const bool kindChanged = !m_shown || m_shown->kind != product.kind;
        m_shown = product;
        // Deleting a widget also takes it out of its layout, so the slot holds one header at a
        // time. On the first pass the pointer is null and the delete does nothing.
        delete m_header;
        m_header = new AcPageHeader({.title = product.name,
                                     .subtitle = QStringLiteral("SKU ") + product.sku + QStringLiteral(" · per ") + product.unit,
                                     .actions = headerActions(product),
                                     .badge = product.isActive ? AcBadgeLook{QString(label(product.kind)), AcTone::info}
                                                               : AcBadgeLook{QStringLiteral("Archived"), AcTone::neutral},
                                     .crumbs = {QStringLiteral("Items")}});
        m_headerSlot->addWidget(m_header);
        // The movements table depends on the item's id alone, so renaming or repricing the item
        // leaves it standing. A change between service and non-stock also lands here and makes an
        // equal card anew.
        if (kindChanged) {
            delete m_right;
            if (product.kind == ProductKind::stock) {
                m_right = new MovementsTable(m_ref, m_productId);
            } else {
                m_right = new AcCard(acEmptyState(AcIcon::package, QStringLiteral("Not tracked in stock"),
                                                      QStringLiteral("Services and non-stock items have no quantities or movements.")));
            }
            m_rightSlot->addWidget(m_right);
        }
    }
    m_figures->setItems(productKpis(product, total, m_ref.read(moneyProvider)));
    // The panels are remade on every pass because they also show stock, account, tax, warehouse
    // and sale product data, none of which the comparison with m_shown covers.
    delete m_panels;
    m_panels = makePanels(product);
    m_panelSlot->addWidget(m_panels);
}

// Every item gets Edit, and stock items also get the Stock menu and Adjust stock. The callbacks
// hold a copy of the item, which stays current because render() remakes the header whenever the
// item differs.
std::vector<QWidget *> ProductDetailScreen::headerActions(const Product &product)
{
    // A QPointer turns null when the page is destroyed, and each callback checks it before opening
    // a dialog on the page.
    QPointer<ProductDetailScreen> alive(this);
    auto *edit = acButton(QStringLiteral("Edit"), ButtonRole::secondary, [alive, product] {
        if (alive)
            showProductDialog(alive, product);
    });
    edit->setKitIcon(acKitIcon(AcIcon::edit));
    std::vector<QWidget *> actions{edit};
    if (product.kind != ProductKind::stock)
        return actions;
    // Makes a callback for one mode, so the two menu entries and the Adjust button open the same
    // dialog and differ only in the StockMode they pass.
    const auto open = [alive, product](StockMode mode) {
        return [alive, product, mode] {
            if (alive)
                showStockDialog(alive, product, mode);
        };
    };
    auto *menu = new AcMenuButton(QStringLiteral("Stock"), ButtonRole::secondary,
                                  {{.label = QStringLiteral("Transfer between warehouses…"), .onChosen = open(StockMode::transfer)},
                                   {.label = QStringLiteral("Issue to project…"), .onChosen = open(StockMode::issue)}});
    menu->setKitIcon(acKitIcon(AcIcon::swap));
    actions.push_back(menu);
    auto *adjust = acButton(QStringLiteral("Adjust stock"), ButtonRole::primary, open(StockMode::adjust));
    adjust->setKitIcon(acKitIcon(AcIcon::sliders));
    actions.push_back(adjust);
    return actions;
}

// Stacks the left pane from up to three panels: the details for every item, stock by warehouse for
// stock items, and the uses when there are any. The result has no parent until render() adds it to
// its slot.
QWidget *ProductDetailScreen::makePanels(const Product &p)
{
    const bool stockKind = p.kind == ProductKind::stock;
    const QHash<QString, Account> accounts = m_lookups.accountMap();
    const QHash<QString, TaxCode> taxes = m_lookups.taxCodeMap();
    // An unset id and an id not among the accounts both end in the fallback, so the row always has
    // text. Capturing the map by reference is fine because the lambda does not leave this
    // function.
    const auto accountName = [&accounts](const std::optional<QString> &id, const QString &fallback) {
        return id && accounts.contains(*id) ? accounts.value(*id).name : fallback;
    };
    const auto taxCode = [&taxes](const std::optional<QString> &id) {
        return id && taxes.contains(*id) ? taxes.value(*id).code : QStringLiteral("Account default");
    };
    std::vector<QWidget *> details{AcKeyValue::text(QStringLiteral("SKU"), p.sku), AcKeyValue::text(QStringLiteral("Type"), QString(label(p.kind))),
                                   AcKeyValue::text(QStringLiteral("Unit of measure"), p.unit)};
    if (p.barcode)
        details.push_back(AcKeyValue::text(QStringLiteral("Barcode"), *p.barcode));
    details.push_back(new ProductPanelDivider);
    details.push_back(AcKeyValue::text(QStringLiteral("Sales account"), accountName(p.salesAccountId, QStringLiteral("Default sales"))));
    // A stock item shows Inventory whatever its purchaseAccountId holds, in line with the dialog,
    // which saves no purchase account for that kind.
    details.push_back(AcKeyValue::text(QStringLiteral("Purchase account"),
                                       stockKind ? QStringLiteral("Inventory") : accountName(p.purchaseAccountId, QStringLiteral("Default purchases"))));
    details.push_back(AcKeyValue::text(QStringLiteral("Sales tax"), taxCode(p.salesTaxCodeId)));
    details.push_back(AcKeyValue::text(QStringLiteral("Purchase tax"), taxCode(p.purchaseTaxCodeId)));
    if (stockKind) {
        details.push_back(new ProductPanelDivider);
        details.push_back(AcKeyValue::text(QStringLiteral("Reorder level"), formatQuantity(p.reorderLevel)));
        details.push_back(AcKeyValue::text(QStringLiteral("Reorder quantity"), formatQuantity(p.reorderQuantity)));
    }

    auto *panels = new QWidget;
    auto *column = new QVBoxLayout(panels);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(new AcPanel({.title = QStringLiteral("Item details"), .child = productPanelColumn(details)}));

    if (stockKind) {
        const tk::AsyncValue<DoubleMap> &loaded = m_ref.read(productStockProvider(m_productId));
        const DoubleMap stock = loaded.value() ? *loaded.value() : DoubleMap();
        std::vector<QWidget *> rows;
        for (const Warehouse &warehouse : m_lookups.warehouses()) {
            const double here = productQuantityIn(stock, warehouse.id);
            // An inactive warehouse stays listed while it still has a quantity, negative ones
            // included; an active one is listed even at 0.
            if (warehouse.isActive || here != 0)
                rows.push_back(new ProductPanelRow(warehouse.name, warehouse.code, formatQuantity(here) + QLatin1Char(' ') + p.unit));
        }
        auto *totalRow = new QWidget;
        auto *totalLine = new QHBoxLayout(totalRow);
        totalLine->setContentsMargins(0, 4, 0, 0);
        totalLine->addWidget(acLabel(QStringLiteral("productTotalLabel"), QStringLiteral("Total"), &AcText::sectionTitle), 1);
        // Sums the whole map rather than the rows above. With 4 and 3 in listed warehouses and 2
        // under an id that is not listed, the total reads 9.
        totalLine->addWidget(acLabel(QStringLiteral("productTotal"), formatQuantity(productTotalOnHand(stock)) + QLatin1Char(' ') + p.unit,
                                     &AcText::sectionTitle));
        rows.push_back(totalRow);
        column->addWidget(new AcPanel({.title = QStringLiteral("Stock by warehouse"), .child = productPanelColumn(rows)}));
    }

    const tk::AsyncValue<KeyedValues<std::vector<SaleProductMaterial>>> &materials = m_ref.read(saleProductMaterialsProvider);
    std::vector<QWidget *> uses;
    QPointer<ProductDetailScreen> alive(this);
    for (const SaleProduct &sale : productPageListOf(m_ref.read(saleProductsProvider))) {
        // Nothing can be matched before the materials are in, so the panel is left out; the watch
        // on them renders again when they change.
        if (!materials.value())
            break;
        for (const auto &[saleId, rows] : *materials.value()) {
            if (saleId != sale.id)
                continue;
            // The figure is the item's quantity per unit of the sale product: 2 of an item in pcs
            // for a product sold by the set reads "2 pcs / set". A product that lists the item
            // twice gets two rows.
            for (const SaleProductMaterial &material : rows)
                if (material.productId == p.id)
                    uses.push_back(new ProductPanelRow(sale.name, sale.code,
                                                       formatQuantity(material.quantity) + QLatin1Char(' ') + p.unit + QStringLiteral(" / ") + sale.unit,
                                                       [this, alive, id = sale.id] {
                                                           // The check comes before m_ref is touched through
                                                           // this. The id is copied into the callback because
                                                           // the loop's sale is a reference that is gone when
                                                           // the row is tapped.
                                                           if (alive)
                                                               (void)pushAcPage(alive, new SaleProductDetailScreen(m_ref, id));
                                                       }));
        }
    }
    if (!uses.empty())
        column->addWidget(new AcPanel({.title = QStringLiteral("Used in products"), .child = productPanelColumn(uses)}));
    // Takes up the spare height below, so the panels keep to the top of the pane.
    column->addStretch(1);
    return panels;
}

} // namespace oz::accounting
