/*
 * Opens the item page and the sale product page over prepared answers and reads back their
 * figures, panels and tables. A page fills from several requests that arrive apart, so knowing
 * that the product is shown is not enough: the tests also wait for a row count, a full list of
 * names or a certain cell before they compare. Items and warehouses are served before the page is
 * pushed. The answers refer to one another by id, and a few ids lead nowhere on purpose, to show
 * what a page does with them.
 */
#include "accounting/src/data/schema/stock_movement.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/sale_product_detail_screen.h"
#include "accounting/src/ui/screens/inventory/movements_table.h"
#include "accounting/src/ui/screens/inventory/product_detail_screen.h"
#include "tests/app/accounting/ui/screens/inventory/inventory_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting {
namespace {

using inventory_test::inventoryWarehouse;
using materials_test::inventoryItem;

Product pricedItem(const QString &id, ProductKind kind, qint64 sale, qint64 purchase, double averageCost)
{
    Product made = inventoryItem(id, QStringLiteral("Item ") + id, kind);
    made.salePriceMinor = sale;
    made.purchasePriceMinor = purchase;
    made.averageCost = averageCost;
    return made;
}

// The sign of the quantity gives the direction, positive into the warehouse and negative out of
// it. The product is fixed to v1, the item whose page shows these rows.
StockMovement movement(const QString &id, const QString &warehouseId, double quantity, double unitCost, StockMovementSource source)
{
    StockMovement made;
    made.id = id;
    made.productId = QStringLiteral("v1");
    made.warehouseId = warehouseId;
    made.date = QDateTime(QDate(2025, 3, 4), QTime());
    made.quantity = quantity;
    made.unitCost = unitCost;
    made.source = source;
    made.createdAt = made.date;
    return made;
}

class InventoryPagesTest : public inventory_test::InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        books.answer("saleProducts.list", R"([{"id":"sp1","code":"BAN","name":"Banner","unit":"sqm","salePriceMinor":4500,"isActive":true,)"
                                          R"("createdAt":"2025-01-02T10:00:00Z"},)"
                                          R"({"id":"sp2","code":"DEC","name":"Decal","unit":"pcs","salePriceMinor":0,"isActive":true,)"
                                          R"("createdAt":"2025-01-02T10:00:00Z"}])");
        // The same item is used twice by one sale product, so the item's page has to list two uses
        // with the same name.
        books.answer("saleProducts.materials",
                     R"([{"id":"m1","saleProductId":"sp1","productId":"v1","quantity":1.5,"lineOrder":0},)"
                     R"({"id":"m2","saleProductId":"sp1","productId":"v1","quantity":0.5,"lineOrder":1}])");
        // Only sp1 has a pricing entry. sp2 is left out to show the page of a product without one.
        books.answer("catalog.products", R"([{"id":"sp1","code":"BAN","name":"Banner","pricingMethod":"per_sqm","salePriceMinor":4500,"needsReview":true}])");
        // v1 belongs to both groups of sp2, and g3 holds just an id that no served item has. The
        // row counts in the tests below rest on this.
        books.answer("materials.productGroups", R"({"sp1":["g1","g3"],"sp2":["g1","g1b"]})");
        books.answer("materials.groups", R"([{"id":"g1","name":"Vinyl","productIds":["v1","ink"]},{"id":"g1b","name":"Rigid","productIds":["v1"]},)"
                                         R"({"id":"g3","name":"Empty","productIds":["gone"]}])");
        books.answer("inventory.onHandByProduct", R"({"v1":4})");
        // The second movement names warehouse zz, which is in none of the lists served, so its row
        // has no code to show.
        books.answer("inventory.movements",
                     documents_test::rowsJson(std::vector{movement("mv1", "w1", 3, 250, StockMovementSource::purchase),
                                                          movement("mv2", "zz", -2, 250, StockMovementSource::projectIssue)}));
    }

    // The parameter hides the fixture's member of the same name, so the page to push from is
    // reached through this. That one is made by open(), which therefore has to run first.
    template<class Page>
    Page *pushPage(Page *page)
    {
        (void)pushAcPage(this->page, page);
        EXPECT_TRUE(oz::test::waitUntil([page] { return page->showsProduct(); }, 5000));
        settle();
        return page;
    }

    // The texts come in the order findChildren walks the widgets, and the tests compare whole
    // lists, so order and duplicates count.
    static QStringList labelTexts(const QWidget *within, const QString &objectName)
    {
        QStringList texts;
        for (const QLabel *label : within->findChildren<QLabel *>(objectName))
            texts << label->text();
        return texts;
    }

    // Null when no cell has the label, which a test also uses to check that a figure is left out.
    static const AcKpi *kpi(const AcKpiStrip *strip, const QString &label)
    {
        for (const AcKpiStrip::Cell *cell : strip->cells())
            if (cell->kpi().label == label)
                return &cell->kpi();
        return nullptr;
    }
};

// The margin is the sale price less the cost, over the sale price. A stock item takes its average
// cost: 20,000 less 15,000 gives 25.0%. A service takes its purchase price: 10,000 less 12,000
// gives -20.0%. With a sale price of 0 there is nothing to divide by, so a dash is shown in a
// neutral tone.
TEST_F(InventoryPagesTest, TheMarginFollowsTheKindsCost)
{
    struct Case {
        Product item;
        const char *value;
        AcTone tone;
        const char *note;
    };
    const std::vector<Case> cases{Case{pricedItem("a", ProductKind::stock, 20000, 0, 15000), "25.0%", AcTone::positive, "At average cost"},
                                  Case{pricedItem("b", ProductKind::service, 10000, 12000, 0), "-20.0%", AcTone::negative, "At standard cost"},
                                  Case{pricedItem("c", ProductKind::service, 0, 12000, 0), "–", AcTone::neutral, "At standard cost"}};
    std::vector<Product> items;
    for (const Case &each : cases)
        items.push_back(each.item);
    serveItems(items);
    open();
    for (const Case &each : cases) {
        SCOPED_TRACE(each.value);
        auto *screen = pushPage(new ProductDetailScreen(container.ref(), each.item.id));
        const AcKpi *margin = kpi(screen->figures(), "Margin");
        ASSERT_TRUE(margin);
        EXPECT_EQ(margin->value, each.value);
        EXPECT_EQ(margin->tone, each.tone);
        EXPECT_EQ(margin->note, each.note);
        // A stock item is costed at its average, so the purchase cost figure must be absent for it
        // and present for the services.
        EXPECT_EQ(kpi(screen->figures(), "Purchase cost") != nullptr, each.item.kind != ProductKind::stock);
        navigator.popUntilFirst();
    }
}

// An active warehouse is listed even when it holds nothing, an archived one only while it still
// has stock. So Main store appears with 0 m and Old unit with 2 m, and Closed unit is left out.
TEST_F(InventoryPagesTest, WarehousesUsesAndMovementsOfAStockItem)
{
    Product item = pricedItem("v1", ProductKind::stock, 20000, 0, 15000);
    item.isActive = false;
    // Above both the 4 on hand by product and the 2 by warehouse, so the item counts as low.
    item.reorderLevel = 5;
    serveItems({item});
    serveWarehouses({inventoryWarehouse("w1", "MAIN", "Main store"), inventoryWarehouse("w2", "OLD", "Old unit", false),
                     inventoryWarehouse("w4", "GONE", "Closed unit", false)});
    books.answer("inventory.onHandByWarehouse", R"({"w2":2})");
    open();
    auto *screen = pushPage(new ProductDetailScreen(container.ref(), "v1"));
    // The warehouses and the uses arrive apart: wait for both.
    const QStringList rows{"Main store", "Old unit", "Banner", "Banner"};
    // The wait compares the complete list, so it ends only when the warehouses and the uses are
    // both there, in this order.
    ASSERT_TRUE(oz::test::waitUntil([screen, rows] { return labelTexts(screen->panels(), "productRowName") == rows; }, 5000))
        << labelTexts(screen->panels(), "productRowName").join(", ").toStdString();
    EXPECT_EQ(labelTexts(screen->panels(), "productRowFigure"), QStringList({"0 m", "2 m", "1.5 m / sqm", "0.5 m / sqm"}));
    const AcKpi *onHand = kpi(screen->figures(), "On hand");
    ASSERT_TRUE(onHand);
    EXPECT_EQ(onHand->tone, AcTone::warning) << "an archived item at its level still warns here";

    // findChild looks only below the pane and misses a pane that is the table itself, hence the
    // cast as a second way.
    auto *movements = screen->rightPane()->findChild<MovementsTable *>();
    ASSERT_TRUE(movements || qobject_cast<MovementsTable *>(screen->rightPane()));
    movements = movements ? movements : qobject_cast<MovementsTable *>(screen->rightPane());
    // Rows name their warehouse once the warehouses are in.
    ASSERT_TRUE(oz::test::waitUntil(
        [movements] {
            // The movements can arrive before the warehouses. The sizes are tested first so that
            // the cell is read only when it exists.
            return movements->table() && movements->table()->rows().size() == 2 && movements->table()->shownCells(0).size() > 1 &&
                   movements->table()->shownCells(0)[1].content == QStringLiteral("MAIN");
        },
        5000));
    const std::vector<AcCell> in = movements->table()->shownCells(0);
    const std::vector<AcCell> out = movements->table()->shownCells(1);
    ASSERT_EQ(in.size(), 7U) << "no Item column on an item's page";
    EXPECT_EQ(in[4].content, "+3");
    EXPECT_EQ(in[1].content, "MAIN");
    // A movement whose warehouse is not in the list keeps its row and shows a question mark.
    EXPECT_EQ(out[1].content, "?");
    EXPECT_EQ(out[2].content, "Issued to project");
    EXPECT_EQ(out[4].content, "-2");
    EXPECT_EQ(out[4].tone, AcTone::negative);
    EXPECT_TRUE(out[6].negative);
}

// Banner has two groups, but only the first holds served items, v1 and ink, so the table has two
// rows while the figure still counts both groups.
TEST_F(InventoryPagesTest, TheSaleProductPageShowsItsPricingAndTheStockOfItsGroups)
{
    Product ink = pricedItem("ink", ProductKind::nonStock, 0, 700, 0);
    serveItems({pricedItem("v1", ProductKind::stock, 20000, 0, 12.5), ink});
    open();
    auto *banner = pushPage(new SaleProductDetailScreen(container.ref(), "sp1"));
    // Pricing and materials come in separate requests: the figure shows a dash until the first is
    // in, and the rows depend on the others.
    ASSERT_TRUE(oz::test::waitUntil([banner] { return kpi(banner->figures(), "Priced")->value != "–" && banner->table()->rows().size() == 2; }, 5000));
    EXPECT_EQ(kpi(banner->figures(), "General rate")->note, "Per m²");
    EXPECT_EQ(kpi(banner->figures(), "Priced")->note, "Estimated rates: quotes flag it");
    EXPECT_EQ(kpi(banner->figures(), "Priced")->tone, AcTone::warning);
    EXPECT_EQ(kpi(banner->figures(), "Material groups")->value, "2") << "a group of deleted items still counts";
    ASSERT_TRUE(oz::test::waitUntil([banner] { return banner->table()->rows().size() == 2; }, 5000));
    // The average cost of 12.5 minor units is rounded up to 0.13. Only the end is compared, which
    // leaves the currency text in front open.
    const QString stockCost = banner->table()->shownCells(0)[4].content;
    EXPECT_TRUE(stockCost.endsWith("0.13")) << stockCost.toStdString();
    EXPECT_TRUE(banner->table()->shownCells(1)[4].content.endsWith("7.00")) << "a non-stock item shows its purchase price";
    navigator.popUntilFirst();

    // Decal has a sale price of 0 and no pricing entry, so both figures are dashes and the notes
    // say where the price will come from.
    auto *decal = pushPage(new SaleProductDetailScreen(container.ref(), "sp2"));
    EXPECT_EQ(kpi(decal->figures(), "General rate")->value, "–");
    EXPECT_EQ(kpi(decal->figures(), "General rate")->note, "From the selected option");
    EXPECT_EQ(kpi(decal->figures(), "Priced")->value, "–");
    EXPECT_EQ(kpi(decal->figures(), "Priced")->note, "On generated quotes");
    // The first group gives v1 and ink and the second gives v1 again, which makes three rows.
    ASSERT_TRUE(oz::test::waitUntil([decal] { return decal->table()->rows().size() == 3; }, 5000))
        << "an item in two of the product's groups gives two rows";
}

TEST_F(InventoryPagesTest, Pictures)
{
    // Ink is not served here, so the sale product's table ends up with one row, the count waited
    // for below.
    serveItems({pricedItem("v1", ProductKind::stock, 20000, 0, 15000), pricedItem("fit", ProductKind::service, 10000, 12000, 0)});
    for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{390, false}}) {
        SCOPED_TRACE(width);
        oz::test::PlatformLookScope look(dark);
        const QString name = QStringLiteral("%1_%2").arg(width).arg(dark ? "dark" : "light");
        // Shows the screen directly at the given width instead of pushing it, so no page has to be
        // opened first. A failed assertion leaves only the lambda, and the next picture is still
        // tried.
        const auto shoot = [&](auto *screen, const QString &picture) {
            show(screen, width);
            ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->showsProduct(); }, 5000));
            settle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/" + picture + name).isEmpty());
        };
        shoot(new ProductDetailScreen(container.ref(), "v1"), "inventory_item_page_stock_");
        shoot(new ProductDetailScreen(container.ref(), "fit"), "inventory_item_page_service_");
        // Kept out of the lambda because its table fills after the product is known, so the wait
        // here is for the row instead.
        auto *sale = new SaleProductDetailScreen(container.ref(), "sp1");
        show(sale, width);
        ASSERT_TRUE(oz::test::waitUntil([sale] { return sale->table()->rows().size() == 1; }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/sale_product_page_" + name).isEmpty());
    }
}

} // namespace
} // namespace oz::accounting
