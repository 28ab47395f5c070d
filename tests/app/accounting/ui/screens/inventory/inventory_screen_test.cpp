/*
 * Drives the inventory page through its tabs, filters, search, sorting, figures and dialogs
 * against scripted answers from the books. A test first sets the items, warehouses and call
 * answers it needs, then opens the page with openScreen and acts on it by clicks, typing or
 * setters. Data arrives asynchronously, so values are waited for before cells are read. The last
 * test takes pictures of each tab at two widths and in a dark look.
 */
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/screens/inventory/inventory_screen.h"
#include "accounting/src/ui/screens/inventory/movements_table.h"
#include "accounting/src/ui/screens/inventory/product_detail_screen.h"
#include "accounting/src/ui/screens/inventory/warehouses_table.h"
#include "tests/app/accounting/ui/screens/inventory/inventory_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>
#include <QListView>

namespace oz::accounting {
namespace {

using inventory_test::inventoryWarehouse;
using materials_test::inventoryItem;

// The average cost is in minor units and may have a fraction; it is multiplied by the quantity on
// hand before the value is rounded.
Product stockedItem(const QString &id, double reorderLevel, double averageCost = 0)
{
    Product made = inventoryItem(id, QStringLiteral("Item ") + id);
    made.reorderLevel = reorderLevel;
    made.averageCost = averageCost;
    return made;
}

StockMovement screenMovement(const QString &id, const QString &productId, const QString &warehouseId)
{
    StockMovement made;
    made.id = id;
    made.productId = productId;
    made.warehouseId = warehouseId;
    // A valid date with a null time gives midnight in QDateTime, so the movement has a valid,
    // fixed moment.
    made.date = QDateTime(QDate(2025, 3, 4), QTime());
    made.quantity = 2;
    made.unitCost = 100;
    made.source = StockMovementSource::purchase;
    made.createdAt = made.date;
    return made;
}

class InventoryScreenTest : public inventory_test::InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        // These defaults leave nothing on hand and no movements. A test that needs other data
        // answers the same call again before it opens the page.
        books.answer("inventory.onHandByProduct", "{}");
        books.answer("inventory.movements", "[]");
    }

    // Shows the page once the items are listed under All items.
    InventoryScreen *openScreen(int width = 1280)
    {
        auto *screen = new InventoryScreen(container.ref());
        show(screen, width);
        // At least one item must be served, or this wait runs out. It is an EXPECT because ASSERT
        // macros can't be used in a function that returns a value; after a timeout the failure is
        // recorded and the page is still returned.
        EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->itemsTable()->rows().empty(); }, 5000));
        settle();
        return screen;
    }

    // Reads the rows as the page handed them to the table, after filter and search but before any
    // column sort. Use shownIds where the sorted order matters.
    static QStringList listedIds(const InventoryScreen *screen)
    {
        QStringList ids;
        for (const ItemRow &row : screen->itemsTable()->rows())
            ids << row.item.id;
        return ids;
    }

    // The item ids in the order the table shows them.
    static QStringList shownIds(const AcTable<ItemRow> *table)
    {
        QStringList ids;
        // shownRow gives null past the last row, which ends the loop without a row count.
        for (int row = 0; table->shownRow(row); ++row)
            ids << table->shownRow(row)->item.id;
        return ids;
    }

    // Finds a figure by its exact label and gives null if there is none. Callers use the result at
    // once, so the label has to match the page's text.
    static const AcKpiStrip::Cell *kpiCell(const InventoryScreen *screen, const QString &label)
    {
        for (const AcKpiStrip::Cell *cell : screen->figures()->cells())
            if (cell->kpi().label == label)
                return cell;
        return nullptr;
    }
};

TEST_F(InventoryScreenTest, AnItemExactlyAtItsLevelIsLowWhereverItShows)
{
    struct Case {
        const char *name;
        const char *onHand;
        double shown;
        QString value;
        QString note;
        AcTone tone;
    };
    const Case cases[] = {{"at_the_level", R"({"a":5,"b":9})", 5, "1", "Need replenishing", AcTone::warning},
                          {"just_above", R"({"a":5.5,"b":9})", 5.5, "0", "Stock levels healthy", AcTone::positive}};
    // Both items have a level of 5. Only "a" changes between the cases, while "b" stays at 9 and
    // shows that the mark belongs to a single row.
    serveItems({stockedItem("a", 5), stockedItem("b", 5)});
    InventoryScreen *screen = nullptr;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        books.answer("inventory.onHandByProduct", c.onHand);
        // The first case opens the page and the second keeps it, so the second also checks that a
        // change to stock_movements makes the open page read the new quantities. The new answer
        // must be set before the change is announced.
        if (!screen)
            screen = openScreen();
        else
            ASSERT_TRUE(books.emitChanged({"stock_movements"})) << "the page follows the books' reload";
        // The tap at the end of the previous case left the low filter on. With 5.5 on hand that
        // filter lists nothing, and rows()[0] below would be out of range.
        screen->setFilter(ItemFilter::all);
        ASSERT_TRUE(oz::test::waitUntil([&] { return screen->itemsTable()->rows()[0].onHand == c.shown; }, 5000));
        const bool low = c.value == "1";
        const AcKpi &kpi = kpiCell(screen, "Below reorder level")->kpi();
        EXPECT_EQ(kpi.value, c.value);
        EXPECT_EQ(kpi.note, c.note);
        EXPECT_EQ(kpi.tone, c.tone);
        // Column 4 is the quantity on hand, with the reorder pill in the same cell. A healthy item
        // has a pill with an empty label and a neutral tone.
        const AcCell onHand = screen->itemsTable()->shownCells(0)[4];
        EXPECT_EQ(onHand.content, low ? "5" : "5.5");
        EXPECT_EQ(onHand.pill.label, low ? "Reorder" : "");
        EXPECT_EQ(onHand.pill.tone, low ? AcTone::warning : AcTone::neutral);
        EXPECT_EQ(screen->itemsTable()->shownCells(1)[4].pill.label, "");

        // Its tap shows the Items tab filtered to the low items, from any tab.
        screen->setTab(InventoryTab::warehouses);
        // cells() hands out const pointers, but QTest::mouseClick needs a widget it may change,
        // hence the cast. The click comes from the Warehouses tab, so it has to switch both tab
        // and filter.
        QTest::mouseClick(const_cast<AcKpiStrip::Cell *>(kpiCell(screen, "Below reorder level")), Qt::LeftButton);
        EXPECT_EQ(screen->state().tab, InventoryTab::items);
        EXPECT_EQ(screen->state().filter, ItemFilter::low);
        EXPECT_TRUE(screen->filterBar()->isVisible());
        // The list agrees with the figure: one id when the count is 1, and an empty list when it
        // is 0.
        EXPECT_EQ(listedIds(screen), low ? QStringList({"a"}) : QStringList());
    }
}

TEST_F(InventoryScreenTest, TheFiguresRoundEachItemAndCountArchivedStockOnlyInTheSums)
{
    // Each 0.4 rounds to 0 before the sum, and the archived item gives 2.5 x 150 = 375, so the
    // value is 375 and not 376. Units are 1 + 1 + 2.5 = 4.5. The item count leaves the archived
    // one out: two stock items and the service make 3.
    Product first = stockedItem("p1", 0, 0.4);
    Product second = stockedItem("p2", 0, 0.4);
    Product archived = stockedItem("old", 0, 150);
    archived.isActive = false;
    serveItems({first, second, archived, inventoryItem("fit", "Fitting", ProductKind::service)});
    books.answer("inventory.onHandByProduct", R"({"p1":1,"p2":1,"old":2.5})");
    InventoryScreen *screen = openScreen();
    // The expected amount is formatted by the same Money the page's container provides, so the
    // check doesn't depend on a currency or number style written here.
    const Money money = container.read(moneyProvider);
    // The items can be listed before the quantities arrive. Waiting for 4.5 makes sure the on-hand
    // answer is in before the other figures are read.
    ASSERT_TRUE(oz::test::waitUntil([&] { return kpiCell(screen, "Units on hand")->kpi().value == "4.5"; }, 5000));
    EXPECT_EQ(kpiCell(screen, "Inventory value")->kpi().value, money.compact(375)) << "0.4 and 0.4 add nothing";
    EXPECT_EQ(kpiCell(screen, "Inventory value")->kpi().note, "At weighted average cost");
    EXPECT_EQ(kpiCell(screen, "Items")->kpi().value, "3");
    EXPECT_EQ(kpiCell(screen, "Items")->kpi().note, "2 tracked in stock");
    EXPECT_EQ(kpiCell(screen, "Units on hand")->kpi().note, "Across all warehouses");
}

TEST_F(InventoryScreenTest, FiltersAndTheSearchHoldAcrossTabs)
{
    Product tableStand = inventoryItem("s1", "Table stand");
    Product skuMatch = inventoryItem("ab2", "Vinyl", ProductKind::service);
    // Each of the first four items matches "ab" in a different way: in the name, the sku, a
    // mixed-case barcode, and the name with a space before it. "s4" matches in none and shows that
    // the search removes something.
    Product barcodeMatch = inventoryItem("s3", "Foam", ProductKind::nonStock);
    barcodeMatch.barcode = QStringLiteral("50aB77");
    Product spaced = inventoryItem("s5", "Lab ab");
    Product archivedService = inventoryItem("ab6", "Archived fitting", ProductKind::service, false);
    serveItems({tableStand, skuMatch, barcodeMatch, spaced, archivedService, inventoryItem("s4", "Foam board")});
    InventoryScreen *screen = openScreen();
    EXPECT_EQ(listedIds(screen), QStringList({"s1", "ab2", "s3", "s5", "s4"}));

    screen->setFilter(ItemFilter::services);
    EXPECT_EQ(listedIds(screen), QStringList({"ab2", "s3"})) << "services and non-stock items, active only";
    screen->setFilter(ItemFilter::archived);
    EXPECT_EQ(listedIds(screen), QStringList({"ab6"}));
    screen->setFilter(ItemFilter::all);
    // Typed as key presses, "AB" is kept in the state in lower case, while the field goes on
    // showing what was typed, as the check after the tab change confirms.
    QTest::keyClicks(screen->search()->input(), "AB");
    EXPECT_EQ(screen->state().search, "ab");
    EXPECT_EQ(listedIds(screen), QStringList({"s1", "ab2", "s3", "s5"}));
    // setText replaces the whole text, so this searches for " ab" alone and not for "AB" followed
    // by it.
    screen->search()->input()->setText(" ab");
    EXPECT_EQ(listedIds(screen), QStringList({"s5"})) << "the leading space is looked for too";

    // Filter and search apply together: of the four items that match "ab", the service "ab2" and
    // the non-stock "s3" fall out under the stock filter.
    screen->setFilter(ItemFilter::stock);
    screen->search()->input()->setText("AB");
    EXPECT_EQ(listedIds(screen), QStringList({"s1", "s5"}));
    // Leaving the tab hides the filter bar but must not reset it. Filter, field text and listed
    // rows are all checked again after the return.
    screen->setTab(InventoryTab::movements);
    EXPECT_FALSE(screen->filterBar()->isVisible());
    screen->setTab(InventoryTab::items);
    EXPECT_EQ(screen->state().filter, ItemFilter::stock);
    EXPECT_EQ(screen->search()->input()->text(), "AB");
    EXPECT_EQ(listedIds(screen), QStringList({"s1", "s5"}));
}

TEST_F(InventoryScreenTest, SortingAStockColumnKeepsServicesAndNonStockItemsLast)
{
    // The service comes first in the served order and the non-stock item third, so finding them
    // last after a sort can only be the sort's doing.
    serveItems({inventoryItem("fit", "Fitting", ProductKind::service), stockedItem("a", 0, 10), inventoryItem("ink", "Ink", ProductKind::nonStock),
                stockedItem("b", 0, 30)});
    books.answer("inventory.onHandByProduct", R"({"a":3,"b":1})");
    InventoryScreen *screen = openScreen();
    AcTable<ItemRow> *table = screen->itemsTable();
    // "a" is the second item served. Its 3 on hand shows that the quantities have arrived, without
    // which columns 4 and 6 would have nothing to sort by.
    ASSERT_TRUE(oz::test::waitUntil([table] { return table->rows()[1].onHand == 3; }, 5000));
    struct Case {
        int column;
        QStringList ascending;
    };
    // On hand 3 and 1; average cost 10 and 30; value 30 and 30, kept in list order.
    const Case cases[] = {{4, {"b", "a"}}, {5, {"a", "b"}}, {6, {"a", "b"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // The header is clicked three times for each column: ascending, descending, then back to
        // the served order, so that the next column starts unsorted.
        QTest::mouseClick(table->header(), Qt::LeftButton, {}, table->headerCell(c.column).center());
        EXPECT_EQ(shownIds(table).mid(0, 2), c.ascending);
        EXPECT_EQ(shownIds(table).mid(2), QStringList({"fit", "ink"}));
        // Simply reversing the ascending order would bring "fit" and "ink" to the top here, so the
        // sort has to place items without stock apart from its direction.
        QTest::mouseClick(table->header(), Qt::LeftButton, {}, table->headerCell(c.column).center());
        EXPECT_FALSE(table->sort().ascending);
        EXPECT_EQ(shownIds(table).mid(2), QStringList({"fit", "ink"})) << "last when descending too";
        QTest::mouseClick(table->header(), Qt::LeftButton, {}, table->headerCell(c.column).center());
    }
    // Row 0 is the service again only because the last header click removed the sort. Its stock
    // columns show a dash rather than a zero.
    const std::vector<AcCell> service = table->shownCells(0);
    EXPECT_EQ(service[4].kind, AcCellKind::dash);
    EXPECT_EQ(service[5].kind, AcCellKind::dash);
    EXPECT_EQ(service[6].kind, AcCellKind::dash);
    EXPECT_EQ(service[7].kind, AcCellKind::amount) << "every kind has a sale price";
}

TEST_F(InventoryScreenTest, TheMovementsTabNamesAnUnknownWarehouseWithAQuestionMark)
{
    // "w1" is a warehouse the page knows, with the code MAIN, and "zz" is one it doesn't.
    books.answer("inventory.movements", documents_test::rowsJson(std::vector{screenMovement("mv1", "v1", "w1"), screenMovement("mv2", "f1", "zz")}));
    InventoryScreen *screen = openScreen();
    EXPECT_EQ(screen->movementsTable(), nullptr) << "every item's movements load only on their tab";
    screen->setTab(InventoryTab::movements);
    MovementsTable *movements = screen->movementsTable();
    ASSERT_NE(movements, nullptr);
    // Waiting for MAIN shows that the warehouses are in, so the question mark in the next row
    // stands for an unknown id and not for a load still under way. The table pointer is tested
    // first because it can be null until then.
    ASSERT_TRUE(oz::test::waitUntil([movements] { return movements->table() && movements->table()->shownCells(0)[2].content == "MAIN"; }, 5000));
    EXPECT_EQ(movements->table()->shownCells(0)[1].content, "V1") << "with the Item column";
    EXPECT_EQ(movements->table()->shownCells(1)[2].content, "?");
}

TEST_F(InventoryScreenTest, TheWarehousesTabFadesRetiredWarehousesAndMarksTheDefault)
{
    Warehouse main = inventoryWarehouse("w1", "MAIN", "Main store");
    main.isDefault = true;
    main.address = QStringLiteral("Unit 4, Al Quoz");
    // The second warehouse is inactive and has neither an address nor the default flag, so its row
    // covers the dash and the empty badge cell.
    serveWarehouses({main, inventoryWarehouse("w2", "OLD", "Old unit", false)});
    InventoryScreen *screen = openScreen();
    screen->setTab(InventoryTab::warehouses);
    AcTable<Warehouse> *table = screen->warehousesTable()->table();
    ASSERT_TRUE(oz::test::waitUntil([table] { return table->rows().size() == 2; }, 5000));
    const std::vector<AcCell> first = table->shownCells(0);
    EXPECT_EQ(first[2].content, "Unit 4, Al Quoz");
    EXPECT_EQ(first[3].pill, (AcBadgeLook{"Default", AcTone::info}));
    const std::vector<AcCell> retired = table->shownCells(1);
    EXPECT_EQ(retired[2].kind, AcCellKind::dash);
    EXPECT_TRUE(retired[3].content.isEmpty());
    EXPECT_EQ(retired[3].kind, AcCellKind::text);
    EXPECT_EQ(table->countLine(), "2 records");

    settle();
    // The row's rectangle is in the coordinates of the scrolled viewport, so the click goes there
    // and not to the list itself. Row 1 is the retired warehouse, which can still be opened for
    // editing.
    QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(1).center());
    EXPECT_TRUE(waitForDialogTitled("Edit OLD"));
}

TEST_F(InventoryScreenTest, TheAddButtonAndTheRowsOpenWhatTheTabShows)
{
    InventoryScreen *screen = openScreen();
    struct Case {
        InventoryTab tab;
        const char *label;
    };
    // Items and Movements share one label, and the add button makes an item on both; only the
    // Warehouses tab changes what it adds.
    for (const Case &c : {Case{InventoryTab::items, "New item"}, Case{InventoryTab::movements, "New item"},
                          Case{InventoryTab::warehouses, "New warehouse"}}) {
        SCOPED_TRACE(c.label);
        screen->setTab(c.tab);
        EXPECT_EQ(screen->addButton()->text(), c.label);
        kit_test::click(screen->addButton());
        ASSERT_TRUE(waitForDialogTitled(c.label));
        closeAcDialog(shownDialog());
        // The old dialog must be gone before the next turn. "New item" is expected twice in a row,
        // and a dialog still closing would satisfy the second wait.
        ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
    }

    const std::vector<AcMenuItem> &materials = screen->materialsButton()->items();
    ASSERT_EQ(materials.size(), 2U);
    // The menu entries are run through their callbacks without opening the menu, so this covers
    // what they open and not how the menu is shown.
    materials[0].onChosen();
    EXPECT_TRUE(waitForDialogTitled("Material groups"));
    closeAcDialog(shownDialog());
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
    materials[1].onChosen();
    EXPECT_TRUE(waitForDialogTitled("Materials used on tasks"));
    closeAcDialog(shownDialog());
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));

    // The loop ended on the Warehouses tab, so the Items tab is brought back and laid out before a
    // row is clicked by its position.
    screen->setTab(InventoryTab::items);
    settle();
    QTest::mouseClick(screen->itemsTable()->body()->viewport(), Qt::LeftButton, {}, screen->itemsTable()->rowRect(1).center());
    // The page is looked up right after the click, so it has to be created during the click
    // itself; only its product may arrive later.
    auto *page = section->findChild<ProductDetailScreen *>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(oz::test::waitUntil([page] { return page->showsProduct(); }, 5000));
}

TEST_F(InventoryScreenTest, Pictures)
{
    Product low = stockedItem("v1", 5, 1250);
    low.salePriceMinor = 4500;
    low.barcode = QStringLiteral("6291041500213");
    Product roll = stockedItem("v2", 2, 980.5);
    roll.salePriceMinor = 3200;
    Product fitting = inventoryItem("fit", "Vinyl fitting", ProductKind::service);
    fitting.salePriceMinor = 15000;
    serveItems({low, roll, stockedItem("f1", 0, 2200), fitting, inventoryItem("ink", "Vinyl ink", ProductKind::nonStock)});
    // "v1" has 4 against a level of 5 and shows the reorder pill, "v2" has 36.5 against 2 and "f1"
    // has no level, so the pictures hold low and healthy rows side by side.
    books.answer("inventory.onHandByProduct", R"({"v1":4,"v2":36.5,"f1":12})");
    Warehouse main = inventoryWarehouse("w1", "MAIN", "Main store");
    main.isDefault = true;
    main.address = QStringLiteral("Unit 4, Al Quoz Industrial 3");
    serveWarehouses({main, inventoryWarehouse("w2", "OLD", "Old unit", false), inventoryWarehouse("w3", "VAN1", "Van one")});
    books.answer("inventory.movements", documents_test::rowsJson(std::vector{screenMovement("mv1", "v1", "w1"), screenMovement("mv2", "v2", "w3")}));
    for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{390, false}}) {
        SCOPED_TRACE(width);
        // The look is set before the page is built and lasts to the end of this turn, so all three
        // pictures of a turn share it.
        oz::test::PlatformLookScope look(dark);
        const QString name = QStringLiteral("%1_%2").arg(width).arg(dark ? "dark" : "light");
        InventoryScreen *screen = openScreen(width);
        // The low flag on the first row needs both items and quantities, so once it is set the
        // picture can't catch the table half loaded.
        ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->itemsTable()->rows()[0].low; }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/inventory_items_" + name).isEmpty());
        screen->setTab(InventoryTab::movements);
        ASSERT_TRUE(oz::test::waitUntil(
            [screen] { return screen->movementsTable()->table() && screen->movementsTable()->table()->shownCells(0)[2].content == "MAIN"; },
            5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/inventory_movements_" + name).isEmpty());
        screen->setTab(InventoryTab::warehouses);
        ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->warehousesTable()->table()->rows().size() == 3; }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/inventory_warehouses_" + name).isEmpty());
        // Takes the page off the navigator so that the next turn builds a new one in its own width
        // and look.
        navigator.popUntilFirst();
    }
}

} // namespace
} // namespace oz::accounting
