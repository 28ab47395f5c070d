/*
 * Checks the exact JSON that the sale product and material services send, and how they turn
 * replies into values or failures. A test stores a canned reply under an operation name with
 * answer, runs the service call through waitForTask or outcomeOf, and then looks up the request by
 * the same name with sentBody or sentValue. A stored reply serves repeated calls until answer
 * replaces it. Most requests are compared as text, so key order and number formatting count as
 * part of the contract.
 */
#include "accounting/src/services/material_service.h"
#include "accounting/src/services/sale_product_service.h"

#include "tests/app/accounting/services/books_service_fixture.h"

namespace oz::accounting::test {
namespace {

// One complete usage record without the surrounding list brackets, so tests can wrap it or join it
// to other rows. The shape test cuts and swaps pieces of this text literally; if a piece is
// reworded here, its replacement matches nothing, the row stays valid and that case fails.
const char *const kUsageRow = R"({"id":"u1","taskId":12,"taskName":"Banner","productId":"p1","sku":"VIN-01",)"
                              R"("name":"Vinyl roll","unit":"m2","quantity":4.5,"costMinor":2250.0,)"
                              R"("recordedBy":"Sam","notes":null,"createdAt":"2025-03-07T09:30:00Z"})";

class SaleProductMaterialTest : public BooksServiceTest
{
};

TEST_F(SaleProductMaterialTest, SavingSendsTheProductInItsKeyOrderAndReturnsCodeAndId)
{
    struct Case {
        const char *name;
        SaleProductInput product;
        const char *sent;
    };
    // The first case leaves id and code empty and expects null for both, as for the empty
    // description and account ids, while materials still goes out as an empty list. The second
    // expects code and description trimmed, so "  BAN-01 " is sent as "BAN-01".
    const std::vector<Case> cases = {
        {"a new product numbered by the server",
         {.name = "Banner", .description = "", .unit = "m2", .salePriceMinor = 4500},
         R"({"product":{"id":null,"code":null,"name":"Banner","description":null,"unit":"m2","salePriceMinor":4500,)"
         R"("salesAccountId":null,"salesTaxCodeId":null,"isActive":true,"materials":[]}})"},
        {"an edited product with its bill of materials",
         {.id = "sp1",
          .code = "  BAN-01 ",
          .name = "Banner",
          .description = "  Frontlit  ",
          .unit = "m2",
          .salePriceMinor = 4500,
          .salesAccountId = "a-sales",
          .salesTaxCodeId = "t-sr",
          .isActive = false,
          .materials = {{.productId = "p1", .quantity = 1.1}, {.productId = "p2", .quantity = 2}}},
         R"({"product":{"id":"sp1","code":"BAN-01","name":"Banner","description":"Frontlit","unit":"m2",)"
         R"("salePriceMinor":4500,"salesAccountId":"a-sales","salesTaxCodeId":"t-sr","isActive":false,)"
         R"("materials":[{"productId":"p1","quantity":1.1},{"productId":"p2","quantity":2.0}]}})"},
    };
    // The same reply serves both cases, so the returned code and id come from the server's answer
    // and not from the product passed in: the first case has neither.
    answer("saleProducts.save", R"({"id":"sp1","code":"BAN-01"})");
    for (const Case &c : cases) {
        EXPECT_EQ(waitForTask(books.saleProducts().save(c.product)), (SavedSaleProduct{.code = "BAN-01", .id = "sp1"}))
            << c.name;
        // Number types show in the text: the price 4500 goes out without a fraction, while the
        // whole quantity 2 goes out as 2.0.
        EXPECT_EQ(sentBody("saleProducts.save"), c.sent) << c.name;
    }
    // A reply that lacks the code makes the save fail as unreadable instead of returning a
    // half-filled result.
    answer("saleProducts.save", R"({"id":"sp1"})");
    EXPECT_EQ(outcomeOf(books.saleProducts().save({})), kUnreadable);
}

TEST_F(SaleProductMaterialTest, ABlankCodeAsksTheServerToNumberTheProduct)
{
    struct Case {
        const char *typed;
        const char *sent;
    };
    // Spaces are trimmed before the emptiness check, so "  " becomes null just like "", and " A1 "
    // is sent as "A1".
    const std::vector<Case> cases = {{"", "null"}, {"  ", "null"}, {"A1", R"("A1")"}, {" A1 ", R"("A1")"}};
    answer("saleProducts.save", R"({"id":"sp1","code":"A1"})");
    for (const Case &c : cases) {
        (void)waitForTask(books.saleProducts().save({.code = QString::fromUtf8(c.typed), .name = "Banner", .unit = "m2"}));
        // dump() gives the JSON text of the value, which lets one comparison tell a bare null from
        // a quoted text.
        EXPECT_EQ(sentValue("saleProducts.save", "product")["code"].dump(), c.sent)
            << '"' << c.typed << '"';
    }
}

TEST_F(SaleProductMaterialTest, SaleProductsAndTheirMaterialsAreRead)
{
    // The price arrives as 4500.0 and is read as 4500, and the null description and tax code are
    // read as empty values. createdAt has to be present even though the expected product below
    // doesn't list it; the shape test shows a row without it being refused.
    answer("saleProducts.list", R"([{"id":"sp1","code":"BAN-01","name":"Banner","description":null,"unit":"m2",)"
                                R"("salePriceMinor":4500.0,"salesAccountId":"a-sales","salesTaxCodeId":null,)"
                                R"("isActive":true,"createdAt":"2025-01-02T10:00:00Z"}])");
    // lineOrder is likewise required in the reply, although the expected material holds just the
    // two ids, the product and the quantity.
    answer("saleProducts.materials",
           R"([{"id":"m1","saleProductId":"sp1","productId":"p1","quantity":1.1,"lineOrder":0}])");
    answer("saleProducts.nextCode", R"("BAN-02")");
    answer("saleProducts.delete", "null");

    EXPECT_EQ(waitForTask(books.saleProducts().list()),
              (std::vector<SaleProduct>{{"sp1", "BAN-01", "Banner", {}, "m2", 4500, "a-sales", {}, true}}));
    EXPECT_EQ(waitForTask(books.saleProducts().materials()),
              (std::vector<SaleProductMaterial>{{"m1", "sp1", "p1", 1.1}}));
    EXPECT_EQ(waitForTask(books.saleProducts().nextCode()), "BAN-02");
    EXPECT_EQ(outcomeOf(books.saleProducts().deleteProduct("sp1")), "ok");
    EXPECT_EQ(sentBody("saleProducts.list"), "{}");
    EXPECT_EQ(sentBody("saleProducts.nextCode"), "{}");
    EXPECT_EQ(sentBody("saleProducts.delete"), R"({"id":"sp1"})");
}

TEST_F(SaleProductMaterialTest, UsageAsksForEveryTaskUpToTwoHundredAndReadsItsRecords)
{
    // The second row leaves out costMinor, recordedBy and notes and has a null task, which proves
    // these may be absent. Its time carries a +04:00 offset, so 10:00 there is 06:00 UTC.
    answer("materials.usage",
           QByteArray("[") + kUsageRow +
               R"(,{"id":"u2","taskId":null,"taskName":"Deleted task","productId":"p2","sku":"INK",)"
               R"("name":"Ink","unit":"ml","quantity":30,"createdAt":"2025-03-07T10:00:00+04:00"}])");

    const std::vector<MaterialUsage> usage = waitForTask(books.materials().usage());

    // Calling usage() without arguments asks for no particular task and caps the list at 200
    // records.
    EXPECT_EQ(sentBody("materials.usage"), R"({"taskId":null,"limit":200})");
    // Stops the test here on a wrong size, because the checks below index both elements.
    ASSERT_EQ(usage.size(), 2u);
    EXPECT_EQ(usage[0],
              (MaterialUsage{.id = "u1",
                             .taskId = 12,
                             .taskName = "Banner",
                             .sku = "VIN-01",
                             .name = "Vinyl roll",
                             .unit = "m2",
                             .quantity = 4.5,
                             .costMinor = 2250,
                             .recordedBy = "Sam",
                             .createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 30), Qt::UTC).toLocalTime()}));
    // QDateTime equality compares the moment in time, not how it is expressed, so the conversion
    // to local time needs its own check.
    EXPECT_EQ(usage[0].createdAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(usage[1].taskId, std::nullopt);
    EXPECT_EQ(usage[1].taskName, "Deleted task");
    EXPECT_EQ(usage[1].costMinor, std::nullopt);
    EXPECT_EQ(usage[1].createdAt, QDateTime(QDate(2025, 3, 7), QTime(6, 0), Qt::UTC));
}

TEST_F(SaleProductMaterialTest, RecordsOfAnotherShapeFailTheirCall)
{
    // Each case carries its own call, so one loop can cover operations whose results have
    // different types; outcomeOf reduces them all to a text.
    struct Case {
        const char *name;
        const char *operation;
        QByteArray result;
        std::function<QString(Books &)> run;
    };
    const auto usage = [](Books &b) { return outcomeOf(b.materials().usage()); };
    const auto products = [](Books &b) { return outcomeOf(b.saleProducts().list()); };
    // replace() edits a QByteArray in place, so each case below works on its own copy and this row
    // stays whole for the next one.
    const QByteArray usageRow(kUsageRow);
    // The closing brace is left off on purpose: a case either closes the record as it stands or
    // first appends a createdAt of the wrong type.
    const QByteArray productRow = R"({"id":"sp1","code":"B","name":"B","unit":"m2","salePriceMinor":1,"isActive":true)";
    // The first case replaces the date together with its quotes, leaving a bare number; the second
    // replaces just the text inside them, leaving a string that can't be parsed as a date. The
    // later cases show that one wrong element inside a nested list is enough to fail the whole
    // call.
    const std::vector<Case> cases = {
        {"a usage date given as a day key", "materials.usage",
         "[" + QByteArray(usageRow).replace(R"("2025-03-07T09:30:00Z")", "20250307") + "]", usage},
        {"a usage date that is no date", "materials.usage",
         "[" + QByteArray(usageRow).replace("2025-03-07T09:30:00Z", "soon") + "]", usage},
        {"a usage record without its product", "materials.usage",
         "[" + QByteArray(usageRow).replace(R"("productId":"p1",)", "") + "]", usage},
        {"usage notes that are a number", "materials.usage",
         "[" + QByteArray(usageRow).replace(R"("notes":null)", R"("notes":5)") + "]", usage},
        {"a sale product without its creation date", "saleProducts.list", "[" + productRow + "}]", products},
        {"a sale product created on a boolean", "saleProducts.list", "[" + productRow + R"(,"createdAt":true}])",
         products},
        {"a material line without its order", "saleProducts.materials",
         R"([{"id":"m1","saleProductId":"sp1","productId":"p1","quantity":1}])",
         [](Books &b) { return outcomeOf(b.saleProducts().materials()); }},
        {"a next code that is a number", "saleProducts.nextCode", "7",
         [](Books &b) { return outcomeOf(b.saleProducts().nextCode()); }},
        {"a group whose products are not texts", "materials.groups", R"([{"id":"g1","name":"Vinyl","productIds":[1]}])",
         [](Books &b) { return outcomeOf(b.materials().groups()); }},
        {"product groups holding a number", "materials.productGroups", R"({"sp1":["g1",2]})",
         [](Books &b) { return outcomeOf(b.materials().productGroups()); }},
        {"product groups that are a list", "materials.productGroups", R"([["g1"]])",
         [](Books &b) { return outcomeOf(b.materials().productGroups()); }},
    };
    for (const Case &c : cases) {
        // Several cases share an operation, so the reply has to be set again just before each run.
        answer(c.operation, c.result);
        EXPECT_EQ(c.run(books), kUnreadable) << c.name;
    }
}

TEST_F(SaleProductMaterialTest, GroupsAndProductGroupsTravelAsIdLists)
{
    MaterialService &materials = books.materials();
    answer("materials.groups", R"([{"id":"g1","name":"Vinyl rolls","productIds":["p1","p2"]}])");
    answer("materials.saveGroup", R"("g2")");
    answer("materials.deleteGroup", "null");
    answer("materials.productGroups", R"({"sp1":["g1","g2"],"sp2":[]})");
    answer("materials.setProductGroups", "null");
    answer("materials.removeUsage", "null");

    EXPECT_EQ(waitForTask(materials.groups()), (std::vector<MaterialGroup>{{"g1", "Vinyl rolls", {"p1", "p2"}}}));
    // A group without an id is a new one: null is sent, and the id comes back as the reply's text.
    EXPECT_EQ(waitForTask(materials.saveGroup(std::nullopt, "Inks", {"p3"})), "g2");
    EXPECT_EQ(sentBody("materials.saveGroup"), R"({"id":null,"name":"Inks","productIds":["p3"]})");
    // An existing group keeps its id in the request, and clearing its products sends an empty
    // list, not null.
    waitForTask(materials.saveGroup("g2", "Inks", {}));
    EXPECT_EQ(sentBody("materials.saveGroup"), R"({"id":"g2","name":"Inks","productIds":[]})");

    const TextListMap groups = waitForTask(materials.productGroups());
    EXPECT_EQ(groups.value("sp1"), (QStringList{"g1", "g2"}));
    // A product with an empty group list and a product missing from the map both give an empty
    // list through value(), so callers can't tell them apart this way.
    EXPECT_TRUE(groups.value("sp2").isEmpty());
    EXPECT_TRUE(groups.value("sp-missing").isEmpty());
    // An empty object is a valid answer that gives an empty map, unlike a list, which the shape
    // test expects to be refused.
    answer("materials.productGroups", "{}");
    EXPECT_TRUE(waitForTask(materials.productGroups()).isEmpty());

    EXPECT_EQ(outcomeOf(materials.setProductGroups("sp1", {"g2"})), "ok");
    EXPECT_EQ(outcomeOf(materials.deleteGroup("g1")), "ok");
    EXPECT_EQ(outcomeOf(materials.removeUsage("u1")), "ok");
    // The requests can be checked after all three calls have run, because each is kept under its
    // own operation name.
    EXPECT_EQ(sentBody("materials.setProductGroups"), R"({"saleProductId":"sp1","groupIds":["g2"]})");
    EXPECT_EQ(sentBody("materials.deleteGroup"), R"({"id":"g1"})");
    EXPECT_EQ(sentBody("materials.removeUsage"), R"({"id":"u1"})");
}

} // namespace
} // namespace oz::accounting::test
