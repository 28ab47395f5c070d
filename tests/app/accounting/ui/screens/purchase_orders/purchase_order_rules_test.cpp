/*
 * Checks the rules behind the purchase order pages as plain functions, without a window or a
 * server. One group covers an order that exists: its badge, lateness, received share, bill and the
 * reading of received quantities. The other covers the editor's step from typed texts to the lines
 * that are sent. Numbers that cannot be read are refused when goods are received, but count as
 * zero in the editor.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_rules.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"

#include <gtest/gtest.h>

#include <variant>

namespace oz::accounting {
namespace {

// A fixed day handed to isLate(), so the late cases do not depend on the clock.
const QDate kRulesToday(2026, 3, 10);

TEST(PurchaseOrderRules, EachStatusHasItsBadge)
{
    // Text and tone are compared together, so a change to either one fails here.
    EXPECT_EQ(purchaseOrderBadge(PurchaseOrderStatus::open), (AcBadgeLook{"Open", AcTone::info}));
    EXPECT_EQ(purchaseOrderBadge(PurchaseOrderStatus::partiallyReceived), (AcBadgeLook{"Part received", AcTone::warning}));
    EXPECT_EQ(purchaseOrderBadge(PurchaseOrderStatus::received), (AcBadgeLook{"Received", AcTone::positive}));
    EXPECT_EQ(purchaseOrderBadge(PurchaseOrderStatus::voided), (AcBadgeLook{"Void", AcTone::neutral}));
}

TEST(PurchaseOrderRules, AnOrderIsLateOnlyWhileGoodsAreAwaitedPastItsRequiredDate)
{
    // The required day itself still counts as in time: 10 March is not late on 10 March, 9 March
    // is. Received and void orders are past caring about the date.
    const struct {
        const char *name;
        PurchaseOrderStatus status;
        std::optional<QDate> required;
        bool late;
    } cases[] = {
        {"open_yesterday", PurchaseOrderStatus::open, kRulesToday.addDays(-1), true},
        {"part_received_last_month", PurchaseOrderStatus::partiallyReceived, kRulesToday.addMonths(-1), true},
        {"open_today", PurchaseOrderStatus::open, kRulesToday, false},
        {"open_tomorrow", PurchaseOrderStatus::open, kRulesToday.addDays(1), false},
        {"open_without_date", PurchaseOrderStatus::open, std::nullopt, false},
        {"received_yesterday", PurchaseOrderStatus::received, kRulesToday.addDays(-1), false},
        {"void_yesterday", PurchaseOrderStatus::voided, kRulesToday.addDays(-1), false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        PurchaseOrder order{.id = "po1", .status = row.status};
        // The order holds a date and time, and an invalid QTime makes Qt use midnight. Without a
        // date in the row the field stays empty.
        if (row.required)
            order.requiredDate = QDateTime(*row.required, QTime());
        EXPECT_EQ(isLate(order, kRulesToday), row.late);
    }
}

TEST(PurchaseOrderRules, TheReceivedShareIsAWholePercentageOfTheOrderedQuantity)
{
    const auto percentOf = [](double rolls, double boxes) {
        const PurchaseOrderBundle bundle{.lines = {{.id = "a", .quantityOrdered = 10, .quantityReceived = rolls},
                                                   {.id = "b", .quantityOrdered = 5, .quantityReceived = boxes}}};
        return receivedPercentText(bundle.receivedFraction());
    };
    // 18 pieces against 15 ordered would be 120%, but the share stops at 100%.
    EXPECT_EQ(percentOf(10, 8), "100% of quantity");
    // 4 of 15 is 26.7%, rounded to 27. The quantities of all lines are added up first, whatever
    // their units.
    EXPECT_EQ(percentOf(4, 0), "27% of quantity");
    EXPECT_EQ(percentOf(0, 0), "0% of quantity");
}

TEST(PurchaseOrderRules, AVoidedBillIsNoBillAndADraftOneHasNoNumberYet)
{
    PurchaseOrderBundle bundle;
    EXPECT_FALSE(liveBillOf(bundle));
    // A voided bill counts like no bill at all, although the bundle still carries it.
    bundle.bill = TradeDocument{.id = "b1", .kind = DocumentKind::bill, .status = DocumentStatus::voided};
    EXPECT_FALSE(liveBillOf(bundle));
    bundle.bill->status = DocumentStatus::draft;
    ASSERT_TRUE(liveBillOf(bundle));
    EXPECT_EQ(viewBillLabel(*liveBillOf(bundle)), "View bill (draft)");
    // The status is still draft here, so it is the number and not the status that decides the
    // label.
    bundle.bill->number = QStringLiteral("BILL-0042");
    EXPECT_EQ(viewBillLabel(*bundle.bill), "View bill BILL-0042");
}

TEST(PurchaseOrderRules, ReceivedTotalsGoForChangedLinesOnlyAndMustBeZeroOrMore)
{
    // The second line starts with 2 received, so that leaving it at 2 and setting it back to 0 can
    // be told apart.
    const std::vector<PurchaseOrderLine> lines{{.id = "l1", .quantityOrdered = 2000, .quantityReceived = 0},
                                               {.id = "l2", .quantityOrdered = 5, .quantityReceived = 2}};
    // The texts are new totals, not additions: "0" on a line with 2 received sends 0, while "2"
    // sends nothing. More than was ordered is accepted, as 7 of 5 shows. One bad text refuses the
    // whole reading, even if the other line is fine.
    const struct {
        const char *name;
        QStringList texts;
        ReceivedReading expected;
    } cases[] = {
        {"nothing_changed", {"0", "2"}, ReceivedQuantities{}},
        {"commas_group", {"1,250", "2"}, ReceivedQuantities{{"l1", 1250}}},
        {"both_in_line_order", {" 3 ", "7"}, ReceivedQuantities{{"l1", 3}, {"l2", 7}}},
        {"back_to_zero", {"0", "0"}, ReceivedQuantities{{"l2", 0}}},
        {"blank", {"", "2"}, kReceivedQuantityError},
        {"negative", {"0", "-1"}, kReceivedQuantityError},
        {"words", {"ten", "2"}, kReceivedQuantityError},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Lines and texts are matched by position, so both lists need the same order and length.
        EXPECT_EQ(readReceived(lines, row.texts), row.expected);
    }
}

TEST(PurchaseOrderEditorRules, RowsBecomeLinesNotesAndNothing)
{
    const Money money("AED", 2);
    const std::vector<OrderLineTexts> rows{
        {.description = "  Pallet of vinyl  ", .quantity = "3"},                         // a note, whatever its quantity
        {},                                                                               // blank: dropped
        {.taxCodeId = "vat5", .quantity = "2", .unit = " m ", .unitPrice = "12.3456"},    // an item line without product
        {.productId = "p1", .accountId = "purchases", .quantity = "x", .unitPrice = "1,234.5"},
    };
    // Dropping the blank row shifts what follows: the second input comes from the third row and
    // the third from the fourth.
    const std::vector<PurchaseOrderLineInput> inputs = orderLineInputs(rows, money);
    ASSERT_EQ(inputs.size(), 3U);
    EXPECT_EQ(inputs[0], (PurchaseOrderLineInput{.description = "Pallet of vinyl", .quantityOrdered = 0, .unitPriceMinor = 0}));
    EXPECT_EQ(inputs[1], (PurchaseOrderLineInput{.quantityOrdered = 2, .unit = "m", .unitPriceMinor = 1234.56, .taxCodeId = "vat5"}));
    // The quantity "x" cannot be read and becomes 0. The row still counts as an item because it
    // has a product and a price, and 1,234.5 becomes 123,450 minor units.
    EXPECT_EQ(inputs[2], (PurchaseOrderLineInput{.productId = "p1", .quantityOrdered = 0, .unitPriceMinor = 123450, .accountId = "purchases"}));
}

TEST(PurchaseOrderEditorRules, UnitPricesKeepMillionthsOfAMinorUnit)
{
    // The second argument is the number of decimals of the currency: with 2, 12.3456 × 100 is
    // 1234.56; with 3, 0.0000125 × 1000 is 0.0125. The fraction of a minor unit is kept.
    EXPECT_DOUBLE_EQ(orderUnitPriceMinor("12.3456", 2), 1234.56);
    EXPECT_DOUBLE_EQ(orderUnitPriceMinor("0.0000125", 3), 0.0125);
    EXPECT_DOUBLE_EQ(orderUnitPriceMinor("5", 0), 5);
    EXPECT_DOUBLE_EQ(orderUnitPriceMinor("abc", 2), 0);
    // Spaces around the number are ignored, and words give 0 days instead of an error.
    EXPECT_EQ(orderPaymentTerms(" 45 "), 45);
    EXPECT_EQ(orderPaymentTerms("soon"), 0);
}

} // namespace
} // namespace oz::accounting
