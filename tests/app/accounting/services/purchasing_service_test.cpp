/*
 * Covers purchase orders in two layers. Plain tests check the arithmetic and rules that need no
 * server: the received fraction, whether an order can be edited, the line and order totals, and
 * the text of a unit price. The fixture tests then script RPC results with answer(), call
 * books.purchasing(), and compare the decoded records or the recorded requests. Prices and amounts
 * are in minor units; a unit price may hold a fraction of one, while computed amounts are whole.
 */
#include "accounting/src/services/purchasing_service.h"

#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/services/compute_order.h"
#include "accounting/src/domain/unit_price_text.h"
#include "tests/app/accounting/services/books_rpc_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::BooksRpcFixture;

// Sets just the two quantities, as the received fraction depends on nothing else in these cases.
PurchaseOrderLine orderLineOf(double ordered, double received)
{
    return PurchaseOrderLine{.id = "l", .quantityOrdered = ordered, .quantityReceived = received};
}

TEST(PurchaseOrderBundleFigures, ReceivedFractionCountsEachLineOnlyUpToItsOrder)
{
    // Quantities are summed over the lines before dividing. With 10 ordered and 15 received beside
    // 10 ordered and 0 received, the first line counts as 10, giving 10 / 20 = 0.5; uncapped it
    // would be 0.75. When nothing is ordered the fraction is 0, even with 3 received, so there is
    // no division by zero.
    const struct {
        const char *name;
        std::vector<PurchaseOrderLine> lines;
        double expected;
    } cases[] = {
        {"no_lines", {}, 0},
        {"nothing_ordered", {orderLineOf(0, 0), orderLineOf(0, 3)}, 0},
        {"over_receipt_counts_as_ordered", {orderLineOf(10, 15), orderLineOf(10, 0)}, 0.5},
        {"all_received", {orderLineOf(4, 4), orderLineOf(6, 6)}, 1},
        {"partly_received", {orderLineOf(4, 1)}, 0.25},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(PurchaseOrderBundle{.lines = row.lines}.receivedFraction(), row.expected);
    }
}

TEST(PurchaseOrderBundleFigures, OnlyAnOpenOrderWithoutALiveBillIsEditable)
{
    // Two conditions must hold together: the status is open, and there is either no bill or a
    // voided one. A draft bill already blocks editing, just as a paid one does.
    const struct {
        const char *name;
        PurchaseOrderStatus status;
        std::optional<DocumentStatus> bill;
        bool expected;
    } cases[] = {
        {"open_without_bill", PurchaseOrderStatus::open, std::nullopt, true},
        {"open_with_voided_bill", PurchaseOrderStatus::open, DocumentStatus::voided, true},
        {"open_with_draft_bill", PurchaseOrderStatus::open, DocumentStatus::draft, false},
        {"open_with_paid_bill", PurchaseOrderStatus::open, DocumentStatus::paid, false},
        {"partially_received", PurchaseOrderStatus::partiallyReceived, std::nullopt, false},
        {"received", PurchaseOrderStatus::received, std::nullopt, false},
        {"voided", PurchaseOrderStatus::voided, std::nullopt, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        PurchaseOrderBundle bundle{.order = {.id = "po1", .status = row.status}};
        // The bill stays unset for rows without one, so "no bill" and "voided bill" are tested as
        // separate cases.
        if (row.bill)
            bundle.bill = TradeDocument{.id = "b1", .kind = DocumentKind::bill, .status = *row.bill};
        EXPECT_EQ(bundle.editable(), row.expected);
    }
}

TaxCode taxCodeOf(const char *id, double rate, TaxCategory category)
{
    return TaxCode{.id = id, .code = id, .name = id, .rate = rate, .category = category, .isActive = true};
}

TEST(ComputeOrder, MultipliesTheFractionalPriceBeforeTheOneRoundingOfEachLine)
{
    // The line below that names the code "gone" has no entry here; an unknown code gives no tax
    // rather than a failure.
    const QHash<QString, TaxCode> codes{{"vat5", taxCodeOf("vat5", 5, TaxCategory::standard)},
                                        {"rc5", taxCodeOf("rc5", 5, TaxCategory::reverseCharge)}};
    // Rounding the price first would change the results: 0.5 would become 1 and the first net 3
    // instead of 2, while 250.125 would become 250 and the second net 1000 instead of 1001.
    const std::vector<PurchaseOrderLineInput> lines{
        {.quantityOrdered = 3, .unitPriceMinor = 0.5, .taxCodeId = "vat5"},     // 1.5 -> 2, tax 0.1 -> 0
        {.quantityOrdered = 4, .unitPriceMinor = 250.125, .taxCodeId = "gone"}, // 1000.5 -> 1001, no tax
        {.quantityOrdered = 1, .unitPriceMinor = 1000, .taxCodeId = "rc5"},     // self-assessed 50
        {.quantityOrdered = 2, .unitPriceMinor = 1000, .taxCodeId = "vat5"},
        {.quantityOrdered = 1, .unitPriceMinor = 99},
    };

    const ComputedOrder order = computeOrder(lines, regimeById("AE"), codes);

    EXPECT_EQ(order.lines, (std::vector<LineAmounts>{{.net = 2, .tax = 0},
                                                     {.net = 1001, .tax = 0},
                                                     {.net = 1000, .tax = 50, .selfAssessed = true},
                                                     {.net = 2000, .tax = 100},
                                                     {.net = 99, .tax = 0}}));
    // The subtotal is 2 + 1001 + 1000 + 2000 + 99 = 4102. Tax holds the 100 of the fourth line;
    // the 50 of the reverse charge line is kept apart in selfAssessedTax and must not be added to
    // it.
    EXPECT_EQ(order.totals, (DocumentTotals{.subtotal = 4102, .tax = 100, .selfAssessedTax = 50}));
}

TEST(UnitPriceText, ShowsUpToThreeExtraDecimalsAndDropsTrailingZerosBeyondTheCurrencys)
{
    const Money twoDecimals(QStringLiteral("AED"), 2);
    const Money noDecimals(QStringLiteral("JPY"), 0);
    // Prices are in minor units, so 12345.6 with two decimals reads 123.456. Zeros within the
    // currency's own decimals stay, as in 123.40, while a fraction of a minor unit adds digits:
    // 1.25 gives 0.0125. The two forms differ in one row, where the formatted text groups
    // thousands and the editable one does not.
    const struct {
        const char *name;
        const Money &money;
        double price;
        const char *editable;
        const char *formatted;
    } cases[] = {
        {"three_extra_decimals", twoDecimals, 12345.6, "123.456", "123.456"},
        {"whole_minor_units", twoDecimals, 12345, "123.45", "123.45"},
        {"trailing_zero_of_the_currency_kept", twoDecimals, 12340, "123.40", "123.40"},
        {"fraction_of_a_minor_unit", twoDecimals, 1.25, "0.0125", "0.0125"},
        {"grouped_when_whole", twoDecimals, 123456789, "1234567.89", "1,234,567.89"},
        {"whole_price", twoDecimals, 1250, "12.50", "12.50"},
        {"half_a_minor_unit", twoDecimals, 1250.5, "12.505", "12.505"},
        {"no_decimals_whole", noDecimals, 5, "5", "5"},
        {"no_decimals_fraction", noDecimals, 5.5, "5.5", "5.5"},
        {"no_decimals_ten", noDecimals, 10, "10", "10"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(editableUnitPrice(row.money, row.price), row.editable);
        EXPECT_EQ(formatUnitPrice(row.money, row.price), row.formatted);
    }
}

class PurchasingServiceTest : public BooksRpcFixture
{
};

constexpr const char *kStoredOrder =
    R"({"id":"po1","number":"PO-0001","contactId":"s1","date":20250301,"requiredDate":null,"status":"partiallyReceived",)"
    R"("totalMinor":2100.9,"paymentTermsDays":30,"reference":null,"notes":null,"billDocumentId":null,)"
    R"("createdBy":null,"createdAt":"2025-03-01T09:00:00Z"})";

TEST_F(PurchasingServiceTest, LoadGivesTheOrderItsLinesAndTheirSums)
{
    // The first line is received beyond its order, 15 of 10, and the second not at all. The reply
    // also mixes null and filled optional keys.
    answer("purchasing.load",
           "{\"order\":" + QByteArray(kStoredOrder) +
               R"(,"lines":[{"id":"l1","lineOrder":0,"productId":"p1","description":"Ink","quantityOrdered":10,)"
               R"("quantityReceived":15,"unit":null,"unitPriceMinor":0.125,"taxMinor":50,"amountMinor":1000,)"
               R"("taxCode":"VAT5","taxCodeId":"vat5","accountId":null},{"id":"l2","lineOrder":1,"productId":null,)"
               R"("description":null,"quantityOrdered":10,"quantityReceived":0,"unit":"m","unitPriceMinor":100,)"
               R"("taxMinor":50.5,"amountMinor":1000,"taxCode":null,"taxCodeId":null,"accountId":"5000"}],"contact":null,"bill":null})");

    const PurchaseOrderBundle bundle = waitFor(books.purchasing().load("po1"));

    EXPECT_EQ(calls(), QStringList{R"(purchasing.load {"id":"po1"})"});
    EXPECT_EQ(bundle.order.status, PurchaseOrderStatus::partiallyReceived);
    EXPECT_EQ(bundle.order.totalMinor, 2100);
    EXPECT_EQ(bundle.order.requiredDate, std::nullopt);
    ASSERT_EQ(bundle.lines.size(), 2u);
    // Unlike the order's total, the unit price keeps its fraction.
    EXPECT_DOUBLE_EQ(bundle.lines[0].unitPriceMinor, 0.125);
    // The sums come from the lines: 1000 + 1000 = 2000 net, and 50 + 50.5 with the fraction
    // dropped gives 100 tax. The fraction is (10 + 0) / 20, since the over-receipt is capped.
    EXPECT_EQ(bundle.subtotalMinor(), 2000);
    EXPECT_EQ(bundle.taxMinor(), 100);
    EXPECT_DOUBLE_EQ(bundle.receivedFraction(), 0.5);
    EXPECT_FALSE(bundle.editable());
}

TEST_F(PurchasingServiceTest, AStatusOutsideTheListFailsTheList)
{
    // Swaps the status for a text that names no PurchaseOrderStatus. The one bad order fails the
    // whole list, and the failure gives its index.
    answer("purchasing.list", "[" + QByteArray(kStoredOrder).replace("partiallyReceived", "closed") + "]");
    EXPECT_TRUE(failureOf(books.purchasing().list()).starts_with("DecodeError: orders[0]"));
}

TEST_F(PurchasingServiceTest, SaveWritesEveryKeyNullsIncluded)
{
    answer("purchasing.save", R"("po9")");
    // The two lines leave out different fields. In the request an unset id, product, tax code or
    // account becomes null, while an unset text such as unit, reference or notes becomes "".
    const PurchaseOrderInput order{
        .contactId = "s1",
        .date = QDate(2025, 3, 7),
        .lines = {{.description = "Ink", .quantityOrdered = 3, .unit = "l", .unitPriceMinor = 0.125},
                  {.productId = "p1", .description = "", .quantityOrdered = 1, .unitPriceMinor = 1000,
                   .taxCodeId = "vat5", .accountId = "5000"}}};

    EXPECT_EQ(waitFor(books.purchasing().save(order)), "po9");

    EXPECT_EQ(calls(),
              QStringList{R"(purchasing.save {"order":{"id":null,"contactId":"s1","date":20250307,"requiredDate":null,)"
                          R"("reference":"","notes":"","paymentTermsDays":0,"lines":[{"productId":null,"description":"Ink",)"
                          R"("quantityOrdered":3.0,"unit":"l","unitPriceMinor":0.125,"taxCodeId":null,"accountId":null},)"
                          R"({"productId":"p1","description":"","quantityOrdered":1.0,"unit":"","unitPriceMinor":1000.0,)"
                          R"("taxCodeId":"vat5","accountId":"5000"}]}})"});
}

TEST_F(PurchasingServiceTest, ReceiveSendsNewTotalsInTheGivenOrder)
{
    answer("purchasing.createBill", R"("b1")");

    // An empty list of receipts still sends a request, and in the next call l2 stays ahead of l1:
    // the service neither skips nor sorts.
    waitFor(books.purchasing().receive("po1", {}));
    waitFor(books.purchasing().receive("po1", {{"l2", 4}, {"l1", 0.5}}));
    waitFor(books.purchasing().voidOrder("po1"));
    waitFor(books.purchasing().deleteOrder("po1"));
    EXPECT_EQ(waitFor(books.purchasing().createBill("po1")), "b1");

    EXPECT_EQ(calls(), (QStringList{R"(purchasing.receive {"id":"po1","received":[]})",
                                    R"(purchasing.receive {"id":"po1","received":[{"lineId":"l2","quantity":4.0},{"lineId":"l1","quantity":0.5}]})",
                                    R"(purchasing.voidOrder {"id":"po1"})", R"(purchasing.delete {"id":"po1"})",
                                    R"(purchasing.createBill {"id":"po1"})"}));
}

} // namespace
} // namespace oz::accounting
