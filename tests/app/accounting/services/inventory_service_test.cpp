/*
 * Checks how inventory calls are turned into requests and how their replies are read. `waitFor`
 * runs a call to its value, `failureOf` gives the error text of one that fails, and `calls`
 * returns the requests made so far, each as the operation name, a space and the JSON body. Most
 * tests make several calls and then compare that whole list, so a request that is extra, lost or
 * out of order fails them as surely as a wrong key. Calls whose result matters need their `answer`
 * set beforehand.
 */
#include "accounting/src/services/inventory_service.h"

#include "tests/app/accounting/services/books_rpc_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::BooksRpcFixture;

class InventoryServiceTest : public BooksRpcFixture
{
};

// The opening stock keys sit beside the product object, not inside it, and are sent even when an
// existing item is saved. With no opening stock given, the quantity is 0.0 and the other three are
// null.
TEST_F(InventoryServiceTest, ANewItemSendsAllSixteenKeysAndTheOpeningKeys)
{
    answer("inventory.saveProduct", R"("p9")");
    const ProductInput item{.sku = "INK-C", .name = "Cyan ink", .kind = ProductKind::stock, .unit = "l",
                            .salePriceMinor = 5000, .purchasePriceMinor = 3200};
    // Starts from the new item and fills in each field that was left at its default, so between
    // them the two bodies show both the unset and the set form of those keys.
    ProductInput existing = item;
    existing.id = "p1";
    existing.description = "1 l bottle";
    existing.salesAccountId = "4000";
    existing.purchaseAccountId = "5000";
    existing.salesTaxCodeId = "vat5";
    existing.purchaseTaxCodeId = "vat5";
    existing.reorderLevel = 4;
    existing.reorderQuantity = 12;
    existing.barcode = "0123";
    existing.isActive = false;
    existing.kind = ProductKind::nonStock;

    EXPECT_EQ(waitFor(books.inventory().saveProduct(item)), "p9");
    EXPECT_EQ(waitFor(books.inventory().saveProduct(item, {.quantity = 20, .unitCostMinor = 3100})), "p9");
    EXPECT_EQ(waitFor(books.inventory().saveProduct(existing)), "p9");

    // Shared by the first two expected requests, because opening stock must not change the product
    // part. Reorder figures are reals (0.0), prices are integers, and unset texts and ids are
    // null.
    const QString newItem =
        R"({"id":null,"sku":"INK-C","name":"Cyan ink","description":null,"kind":"stock","unit":"l","salePriceMinor":5000,)"
        R"("purchasePriceMinor":3200,"salesAccountId":null,"purchaseAccountId":null,"salesTaxCodeId":null,)"
        R"("purchaseTaxCodeId":null,"reorderLevel":0.0,"reorderQuantity":0.0,"barcode":null,"isActive":true})";
    EXPECT_EQ(calls(),
              (QStringList{"inventory.saveProduct {\"product\":" + newItem +
                               R"(,"openingQuantity":0.0,"openingUnitCostMinor":null,"openingWarehouseId":null,"openingDate":null})",
                           "inventory.saveProduct {\"product\":" + newItem +
                               R"(,"openingQuantity":20.0,"openingUnitCostMinor":3100,"openingWarehouseId":null,"openingDate":null})",
                           R"(inventory.saveProduct {"product":{"id":"p1","sku":"INK-C","name":"Cyan ink","description":"1 l bottle",)"
                           R"("kind":"nonStock","unit":"l","salePriceMinor":5000,"purchasePriceMinor":3200,"salesAccountId":"4000",)"
                           R"("purchaseAccountId":"5000","salesTaxCodeId":"vat5","purchaseTaxCodeId":"vat5","reorderLevel":4.0,)"
                           R"("reorderQuantity":12.0,"barcode":"0123","isActive":false},"openingQuantity":0.0,)"
                           R"("openingUnitCostMinor":null,"openingWarehouseId":null,"openingDate":null})"}));

    // Runs after the check of the request list, since this call adds one more request. A number is
    // no product id, and the error text names the operation that returned it.
    answer("inventory.saveProduct", "7");
    EXPECT_TRUE(failureOf(books.inventory().saveProduct(item)).starts_with("DecodeError: inventory.saveProduct"));
}

// A stock take sends the counted quantity and a correction sends the signed change. The one not
// given still travels as null, so the server can tell it from a count of zero.
TEST_F(InventoryServiceTest, AdjustSendsEitherTheCountOrTheChange)
{
    const QDate march7(2025, 3, 7);
    waitFor(books.inventory().adjust(
        {.productId = "p1", .warehouseId = "w1", .date = march7, .countedQuantity = 40, .reason = "Stock take"}));
    // The unit cost goes out as a real here (250 becomes 250.0), while the opening unit cost of a
    // product is an integer. An empty reason stays an empty text and does not become null.
    waitFor(books.inventory().adjust(
        {.productId = "p1", .warehouseId = "w1", .date = march7, .quantityChange = -3, .unitCostMinor = 250, .reason = ""}));

    EXPECT_EQ(calls(),
              (QStringList{R"(inventory.adjust {"productId":"p1","warehouseId":"w1","date":20250307,"countedQuantity":40.0,)"
                           R"("quantityChange":null,"unitCostMinor":null,"reason":"Stock take"})",
                           R"(inventory.adjust {"productId":"p1","warehouseId":"w1","date":20250307,"countedQuantity":null,)"
                           R"("quantityChange":-3.0,"unitCostMinor":250.0,"reason":""})"}));
}

// Notes are neither trimmed nor turned into null: an empty text stays "" and the spaces around "to
// the van" survive. The two dates also cover month and day with one and with two digits: 20250307
// and 20241231.
TEST_F(InventoryServiceTest, IssuesAndTransfersSendTheDayKeyAndTheNotesAsTheyStand)
{
    waitFor(books.inventory().issueToProject("p1", "w1", "prj1", 2, QDate(2025, 3, 7), ""));
    // The ids are plain texts passed by position, so swapped warehouses would still compile. Using
    // w1 and w2 makes such a swap visible in the from and to keys.
    waitFor(books.inventory().transfer("p1", "w1", "w2", 1.5, QDate(2024, 12, 31), " to the van "));
    waitFor(books.inventory().deleteProduct("p1"));

    EXPECT_EQ(calls(), (QStringList{R"(inventory.issueToProject {"productId":"p1","warehouseId":"w1","projectId":"prj1",)"
                                    R"("quantity":2.0,"date":20250307,"notes":""})",
                                    R"(inventory.transfer {"productId":"p1","fromWarehouseId":"w1","toWarehouseId":"w2",)"
                                    R"("quantity":1.5,"date":20241231,"notes":" to the van "})",
                                    R"(inventory.deleteProduct {"id":"p1"})"}));
}

// Stock figures come as a map from id to number. A whole number such as 12 is accepted as 12.0,
// but a numeric text or a null fails the whole map and is not read as zero.
TEST_F(InventoryServiceTest, OnHandIsReadAsRealsAndAnythingElseFails)
{
    answer("inventory.onHandByProduct", R"({"p1":12,"p2":0.5})");
    answer("inventory.onHandByWarehouse", "{}");

    EXPECT_EQ(waitFor(books.inventory().onHandByProduct()), (DoubleMap{{"p1", 12.0}, {"p2", 0.5}}));
    EXPECT_TRUE(waitFor(books.inventory().onHandByWarehouse("p1")).empty());
    // Asking without a warehouse still sends the key, as null.
    EXPECT_EQ(calls(), (QStringList{R"(inventory.onHandByProduct {"warehouseId":null})",
                                    R"(inventory.onHandByWarehouse {"productId":"p1"})"}));

    // The bad replies share one expectation, so the trace adds the reply in use to a failure
    // message.
    for (const char *result : {R"({"p1":"12"})", R"({"p1":null})", "[]"}) {
        SCOPED_TRACE(result);
        answer("inventory.onHandByProduct", result);
        EXPECT_TRUE(failureOf(books.inventory().onHandByProduct()).starts_with("DecodeError: numbers"));
    }
}

TEST_F(InventoryServiceTest, ListsAndWarehousesTravelWithTheirKeys)
{
    answer("inventory.products", "[]");
    // The movement has a negative quantity, a unit cost with a fraction, and nulls for its source
    // id, notes and journal entry. All of these must decode.
    answer("inventory.movements",
           R"([{"id":"m1","productId":"p1","warehouseId":"w1","date":20250307,"quantity":-2,"unitCost":310.5,)"
           R"("source":"projectIssue","sourceId":null,"notes":null,"journalEntryId":null,"createdAt":"2025-03-07T10:00:00Z"}])");
    answer("inventory.saveWarehouse", R"("w9")");

    EXPECT_TRUE(waitFor(books.inventory().products()).empty());
    const std::vector<StockMovement> movements = waitFor(books.inventory().movements(std::nullopt));
    // The same canned reply serves this second call. Its result is ignored because just the
    // product key in the request is of interest.
    waitFor(books.inventory().movements(QStringLiteral("p1")));
    EXPECT_EQ(waitFor(books.inventory().saveWarehouse({.code = "MAIN", .name = "Main store"})), "w9");
    EXPECT_EQ(waitFor(books.inventory().saveWarehouse(
                  {.id = "w2", .code = "VAN", .name = "Van", .address = "Bay 4", .isDefault = true, .isActive = false})),
              "w9");

    ASSERT_EQ(movements.size(), 1u);
    // A movement holds a date with a time, so the day number 20250307 becomes midnight at the
    // start of 7 March 2025.
    EXPECT_EQ(movements[0].date, QDateTime(QDate(2025, 3, 7), QTime(0, 0)));
    // The limit of 500 is added by the service, as neither call passes one. A warehouse given just
    // a code and a name goes out as active, not the default, and with a null address.
    EXPECT_EQ(calls(), (QStringList{"inventory.products {}", R"(inventory.movements {"productId":null,"limit":500})",
                                    R"(inventory.movements {"productId":"p1","limit":500})",
                                    R"(inventory.saveWarehouse {"id":null,"code":"MAIN","name":"Main store","address":null,)"
                                    R"("isDefault":false,"isActive":true})",
                                    R"(inventory.saveWarehouse {"id":"w2","code":"VAN","name":"Van","address":"Bay 4",)"
                                    R"("isDefault":true,"isActive":false})"}));
}

} // namespace
} // namespace oz::accounting
