/*
 * Checks what the item, warehouse and stock dialogs send to the books, and how they behave on a
 * refusal, on missing input and on a double press. The helpers open a dialog from the fixture's
 * page, so open() has to run first. A test fills the fields, clicks save, waits for the toast and
 * only then reads the last body. Refusing an operation keeps the dialog open, which lets several
 * cases run through one dialog; answering it again lets the save succeed and the dialog close.
 * Many values are compared as dumped JSON, so that null, an empty string and 2.0 stay distinct.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/inventory/product_dialog.h"
#include "accounting/src/ui/screens/inventory/stock_dialog.h"
#include "accounting/src/ui/screens/inventory/warehouse_dialog.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/inventory/inventory_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting {
namespace {

using inventory_test::inventoryWarehouse;
using kit_test::click;
using materials_test::inventoryItem;

class InventoryDialogsTest : public inventory_test::InventoryFixture
{
protected:
    // Without a product the dialog makes a new item, with one it edits that item; the tests below
    // show that the two differ in the fields they have.
    ProductDialog *openItem(const std::optional<Product> &product = std::nullopt)
    {
        showProductDialog(page, product);
        return waitForDialog<ProductDialog>();
    }

    // Always opens on item v1. By default it returns only once the warehouse dropdown has items,
    // because saving needs a warehouse; pass false where no warehouse is active, as the dropdown
    // then stays empty and the wait would fail.
    StockDialog *openStock(StockMode mode, bool waitForWarehouses = true)
    {
        showStockDialog(page, inventoryItem("v1", "Vinyl gloss"), mode);
        StockDialog *dialog = waitForDialog<StockDialog>();
        if (dialog && waitForWarehouses) {
            EXPECT_TRUE(oz::test::waitUntil([dialog] { return !dialog->warehouseDropdown()->items().empty(); }, 5000));
        }
        return dialog;
    }

    // True once the overlay holds no dialog at all. An accepted save closes the dialog in its own
    // time, so this cannot be checked straight after the click.
    [[nodiscard]] bool waitForClosed() const
    {
        return oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000);
    }
};

// Opening stock can be entered only for a new item, while the active switch and the delete button
// exist only for one that is already saved, so their accessors return null here.
TEST_F(InventoryDialogsTest, ANewItemIsAStockItemAndEmptyFieldsGoAsZeroAndNone)
{
    open();
    ProductDialog *dialog = openItem();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "New item");
    EXPECT_EQ(dialog->kind(), ProductKind::stock);
    EXPECT_EQ(dialog->unitField()->text(), "pcs");
    EXPECT_FALSE(dialog->stockSection()->isHidden());
    EXPECT_NE(dialog->openingQuantityField(), nullptr);
    EXPECT_NE(dialog->openingCostField(), nullptr);
    EXPECT_EQ(dialog->activeRow(), nullptr);
    EXPECT_EQ(dialog->deleteButton(), nullptr);
    dialog->skuField()->setText("");
    dialog->unitField()->setText("pcs");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Item saved"));
    const tk::Json sent = lastBody("inventory.saveProduct");
    const tk::Json product = sent["product"];
    // Dumped rather than read as text, so that an empty string cannot be confused with null: sku
    // and name go as empty strings when nothing is typed.
    EXPECT_EQ(product["sku"].dump(), R"("")");
    EXPECT_EQ(product["name"].dump(), R"("")");
    for (const char *key : {"salePriceMinor", "purchasePriceMinor"})
        EXPECT_EQ(product[key].get<qint64>(), 0) << key;
    for (const char *key : {"reorderLevel", "reorderQuantity"})
        EXPECT_EQ(product[key].get<double>(), 0) << key;
    EXPECT_TRUE(product["isActive"].get<bool>());
    // Without an opening quantity the number goes as 0, while its cost, warehouse and date go as
    // null.
    EXPECT_EQ(sent["openingQuantity"].get<double>(), 0);
    for (const char *key : {"openingUnitCostMinor", "openingWarehouseId", "openingDate"})
        EXPECT_TRUE(sent[key].is_null()) << key;
    EXPECT_TRUE(waitForClosed());
}

// Sku and name keep the spaces around them, whereas a description or barcode of blanks only
// becomes null. Both rounds send the same fields, so the purchase account is the one thing that
// depends on the kind.
TEST_F(InventoryDialogsTest, TextsGoAsTypedBlanksAsNoneAndAStockItemSendsNoPurchaseAccount)
{
    open();
    ProductDialog *dialog = openItem();
    ASSERT_TRUE(dialog);
    dialog->skuField()->setText(" VIN-1 ");
    dialog->nameField()->setText(" Vinyl ");
    dialog->descriptionField()->setText("   ");
    dialog->barcodeField()->setText("  ");
    dialog->salePriceField()->setText("12.50");
    // The comma is read as a thousands separator, giving 1250. The price above it goes in minor
    // units, so 12.50 is also sent as 1250.
    dialog->reorderLevelField()->setText("1,250");
    // The kind changes after the reorder level was typed. The section is hidden, but its value is
    // kept and still sent.
    dialog->setKind(ProductKind::service);
    dialog->choosePurchaseAccount(QStringLiteral("acc-5100"));
    EXPECT_TRUE(dialog->stockSection()->isHidden());

    struct Case {
        ProductKind kind;
        const char *purchaseAccount;
    };
    // Stock comes first on purpose: it sends null although an account was chosen, and the service
    // round then shows that the choice survived the switch to stock and back.
    for (const Case &each : {Case{ProductKind::stock, "null"}, Case{ProductKind::service, R"("acc-5100")"}}) {
        SCOPED_TRACE(each.purchaseAccount);
        books.refuse("inventory.saveProduct", "Stop here");
        dialog->setKind(each.kind);
        click(dialog->saveButton());
        ASSERT_TRUE(waitForToast("Stop here"));
        const tk::Json product = lastBody("inventory.saveProduct")["product"];
        EXPECT_EQ(product["purchaseAccountId"].dump(), each.purchaseAccount);
        EXPECT_EQ(product["sku"].dump(), R"(" VIN-1 ")");
        EXPECT_EQ(product["name"].dump(), R"(" Vinyl ")");
        EXPECT_TRUE(product["description"].is_null());
        EXPECT_TRUE(product["barcode"].is_null());
        EXPECT_EQ(product["salePriceMinor"].get<qint64>(), 1250);
        EXPECT_EQ(product["reorderLevel"].get<double>(), 1250) << "kept from the stock kind";
        EXPECT_EQ(shownDialog(), dialog->dialog()) << "a refused save keeps the dialog";
        EXPECT_TRUE(dialog->saveButton()->isEnabled());
        // Both rounds wait for the same text, so a toast left from the first would end the second
        // wait before its request was answered.
        ToastManager::instance().clear();
    }
}

// The refused delete comes first, since an accepted one closes the dialog. It also shows that the
// button can be pressed again after a refusal.
TEST_F(InventoryDialogsTest, EditingHidesTheOpeningStockAndDeleteClosesOnlyWhenAccepted)
{
    Product item = inventoryItem("v1", "Vinyl gloss");
    item.reorderLevel = 4;
    open();
    ProductDialog *dialog = openItem(item);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Edit V1");
    EXPECT_EQ(dialog->openingQuantityField(), nullptr);
    EXPECT_EQ(dialog->reorderLevelField()->text(), "4");
    ASSERT_NE(dialog->activeRow(), nullptr);

    books.refuse("inventory.deleteProduct", "The item has movements");
    click(dialog->deleteButton());
    ASSERT_TRUE(waitForToast("The item has movements"));
    EXPECT_EQ(shownDialog(), dialog->dialog());
    EXPECT_EQ(lastBody("inventory.deleteProduct").dump(), R"({"id":"v1"})");

    // Replaces the refusal set above, so the same button now succeeds.
    books.answer("inventory.deleteProduct", "null");
    ToastManager::instance().clear();
    click(dialog->deleteButton());
    ASSERT_TRUE(waitForToast("Item deleted"));
    EXPECT_TRUE(waitForClosed());
}

// Spaces around the code are kept and a blank address becomes null. A new warehouse has no id to
// send and no active switch, yet goes as active and not default.
TEST_F(InventoryDialogsTest, ANewWarehouseIsActiveNotDefaultAndADoublePressSavesOnce)
{
    open();
    showWarehouseDialog(page, std::nullopt);
    WarehouseDialog *dialog = waitForDialog<WarehouseDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "New warehouse");
    EXPECT_EQ(dialog->activeRow(), nullptr);
    dialog->codeField()->setText(" VAN2 ");
    dialog->addressField()->setText("   ");
    // Two presses with no event handling between them, so the second comes while the first save is
    // still under way and has to be ignored.
    dialog->saveButton()->click();
    dialog->saveButton()->click();
    ASSERT_TRUE(waitForToast("Warehouse saved"));
    EXPECT_TRUE(waitForClosed());
    EXPECT_EQ(books.sent("inventory.saveWarehouse"), 1);
    const tk::Json sent = lastBody("inventory.saveWarehouse");
    EXPECT_TRUE(sent["id"].is_null());
    EXPECT_EQ(sent["code"].dump(), R"(" VAN2 ")");
    EXPECT_TRUE(sent["address"].is_null());
    EXPECT_TRUE(sent["isActive"].get<bool>());
    EXPECT_FALSE(sent["isDefault"].get<bool>());
}

// The warehouse starts out archived and not default, so one click on each switch turns both on.
TEST_F(InventoryDialogsTest, AnEditedWarehouseKeepsItsIdAndSendsItsSwitches)
{
    Warehouse old = inventoryWarehouse("w2", "OLD", "Old unit", false);
    old.address = QStringLiteral("Unit 4");
    open();
    showWarehouseDialog(page, old);
    WarehouseDialog *dialog = waitForDialog<WarehouseDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Edit OLD");
    ASSERT_NE(dialog->activeRow(), nullptr);
    click(kit_test::switchOf(dialog->activeRow()));
    click(kit_test::switchOf(dialog->defaultRow()));
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Warehouse saved"));
    // Comparing the whole body as text also pins the order of the keys and rules out extra ones.
    EXPECT_EQ(lastBody("inventory.saveWarehouse").dump(),
              R"({"id":"w2","code":"OLD","name":"Old unit","address":"Unit 4","isDefault":true,"isActive":true})");
}

// A counted quantity and a change exclude each other: the one in use is sent and the other goes as
// null. An empty cost is null too, not zero, and 2.50 goes as 250.0 minor units.
TEST_F(InventoryDialogsTest, AnAdjustmentSendsTheCountOrTheChangeAndTheCost)
{
    struct Case {
        bool counted;
        QString quantity;
        QString cost;
        const char *countedSent;
        const char *changeSent;
        const char *costSent;
    };
    open();
    StockDialog *dialog = openStock(StockMode::adjust);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Adjust stock");
    EXPECT_EQ(dialog->warehouse(), std::optional<QString>("w1")) << "the first active warehouse";
    // The 5 comes from the stock by warehouse, which arrives in a request of its own, so the
    // subtitle needs a wait even though the warehouse is already selected.
    EXPECT_TRUE(oz::test::waitUntil([dialog] { return dialog->dialog()->subtitle() == "V1 · 5 m in the selected warehouse"; }, 5000))
        << dialog->dialog()->subtitle().toStdString();
    for (const Case &each : {Case{true, "12", "2.50", "12.0", "null", "250.0"}, Case{false, "-3", "", "null", "-3.0", "null"},
                             Case{true, "1,250", "", "1250.0", "null", "null"}}) {
        SCOPED_TRACE(each.quantity.toStdString());
        books.refuse("inventory.adjust", "Stop here");
        dialog->setCounted(each.counted);
        dialog->quantityField()->setText(each.quantity);
        // Set in each round even when empty, because the dialog stays open and would otherwise
        // carry over the cost of the round before.
        dialog->unitCostField()->setText(each.cost);
        click(dialog->saveButton());
        ASSERT_TRUE(waitForToast("Stop here"));
        const tk::Json sent = lastBody("inventory.adjust");
        EXPECT_EQ(sent["productId"].dump(), R"("v1")");
        EXPECT_EQ(sent["warehouseId"].dump(), R"("w1")");
        EXPECT_EQ(sent["countedQuantity"].dump(), each.countedSent);
        EXPECT_EQ(sent["quantityChange"].dump(), each.changeSent);
        EXPECT_EQ(sent["unitCostMinor"].dump(), each.costSent);
        EXPECT_EQ(sent["reason"].dump(), R"("")");
        ToastManager::instance().clear();
    }
    books.answer("inventory.adjust", "null");
    // The fields still hold the values of the last round, so this sends the same adjustment again,
    // now accepted.
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Stock updated"));
    EXPECT_TRUE(waitForClosed());
}

// Each mode lacks one thing: adjust has a quantity that is no number, issue has no project and
// transfer has no target. The last two have a good quantity and a warehouse, so the toast has to
// name what is really missing.
TEST_F(InventoryDialogsTest, MissingEssentialsAreToldAndNothingIsSent)
{
    struct Case {
        StockMode mode;
        QString quantity;
        const char *toast;
        const char *operation;
    };
    for (const Case &each : {Case{StockMode::adjust, "lots", "Enter a quantity and choose a warehouse.", "inventory.adjust"},
                             Case{StockMode::issue, "3", "Choose a project.", "inventory.issueToProject"},
                             Case{StockMode::transfer, "3", "Choose where to move the stock.", "inventory.transfer"}}) {
        SCOPED_TRACE(each.toast);
        open();
        StockDialog *dialog = openStock(each.mode);
        ASSERT_TRUE(dialog);
        settle();
        dialog->quantityField()->setText(each.quantity);
        click(dialog->saveButton());
        ASSERT_TRUE(waitForToast(each.toast));
        EXPECT_EQ(books.sent(each.operation), 0);
        EXPECT_EQ(shownDialog(), dialog->dialog());
        ToastManager::instance().clear();
        // open() makes a new page in every round, so the navigator goes back to its start and the
        // old page is deleted before the next one replaces the pointer.
        navigator.popUntilFirst();
        delete page;
    }
}

// The warehouse list is the books' own for as long as they are open, so a books without an active
// warehouse is a fixture of its own.
TEST_F(InventoryDialogsTest, WithNoActiveWarehouseAdjustingAsksForOne)
{
    serveWarehouses({inventoryWarehouse("w2", "OLD", "Old unit", false)});
    open();
    StockDialog *dialog = openStock(StockMode::adjust, false);
    ASSERT_TRUE(dialog);
    // An empty dropdown proves nothing until the list has been asked for and the answer handled,
    // so both are waited for. openStock could not do it, as its wait expects items.
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent("inventory.warehouses") > 0; }, 5000));
    settle();
    EXPECT_TRUE(dialog->warehouseDropdown()->items().empty());
    dialog->quantityField()->setText("3");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Enter a quantity and choose a warehouse."));
    EXPECT_EQ(books.sent("inventory.adjust"), 0);
    EXPECT_EQ(shownDialog(), dialog->dialog());
}

// With Main store as the source only Van one is offered as the target, since the archived
// warehouse is left out of both lists.
TEST_F(InventoryDialogsTest, ToNeverOffersFromAndChoosingItAsFromClearsTo)
{
    open();
    StockDialog *dialog = openStock(StockMode::transfer);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Transfer between warehouses");
    EXPECT_EQ(offered(dialog->warehouseDropdown()), QStringList({"Main store", "Van one"})) << "active warehouses only";
    EXPECT_EQ(offered(dialog->targetDropdown()), QStringList({"Van one"}));
    dialog->chooseTarget("w3");
    // The target chosen just before becomes the source, so the dialog drops it rather than keep a
    // transfer from a warehouse to itself. Main store is free again and is offered instead.
    dialog->chooseWarehouse("w3");
    EXPECT_EQ(dialog->target(), std::nullopt);
    EXPECT_EQ(offered(dialog->targetDropdown()), QStringList({"Main store"}));

    dialog->chooseTarget("w1");
    dialog->quantityField()->setText("2");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Stock updated"));
    const tk::Json sent = lastBody("inventory.transfer");
    EXPECT_EQ(sent["fromWarehouseId"].dump(), R"("w3")");
    EXPECT_EQ(sent["toWarehouseId"].dump(), R"("w1")");
    EXPECT_EQ(sent["quantity"].dump(), "2.0");
    EXPECT_EQ(sent["notes"].dump(), R"("")");
}

// The warehouse is not chosen here: the request carries w1, which the dialog selected by itself.
// What is typed as the note goes out under the key notes.
TEST_F(InventoryDialogsTest, AnIssueGoesToTheChosenActiveProject)
{
    open();
    StockDialog *dialog = openStock(StockMode::issue);
    ASSERT_TRUE(dialog);
    dialog->chooseProject("p1");
    dialog->quantityField()->setText("4");
    dialog->noteField()->setText("For the fascia");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Stock updated"));
    const tk::Json sent = lastBody("inventory.issueToProject");
    EXPECT_EQ(sent["projectId"].dump(), R"("p1")");
    EXPECT_EQ(sent["warehouseId"].dump(), R"("w1")");
    EXPECT_EQ(sent["notes"].dump(), R"("For the fascia")");
}

TEST_F(InventoryDialogsTest, Pictures)
{
    open();
    // A failed assertion inside the lambda leaves only the lambda, so the remaining looks may
    // still run. The look's name ends the file name and keeps the pictures apart.
    inEveryLook([this](const QString &look) {
        ProductDialog *item = openItem();
        ASSERT_TRUE(item);
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/inventory_item_dialog_" + look).isEmpty());
        navigator.popUntilFirst();
        closeAcDialog(item->dialog());
        settle();
        StockDialog *stock = openStock(StockMode::transfer);
        ASSERT_TRUE(stock);
        // Target and quantity are filled in so that the picture shows a transfer ready to be
        // saved.
        stock->chooseTarget("w3");
        stock->quantityField()->setText("2");
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/inventory_stock_transfer_" + look).isEmpty());
        closeAcDialog(stock->dialog());
    });
}

} // namespace
} // namespace oz::accounting
