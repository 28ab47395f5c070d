/*
 * Gives the totals panel amounts in minor units and reads back the texts it shows. The panel adds
 * the tax to the subtotal itself, and of the amounts only the total carries the currency code.
 */
#include "accounting/src/ui/kit/order_totals_panel.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

TEST(OrderTotalsPanel, ShowsTheSubtotalTheTaxAndTheirTotalWithTheCurrencyCode)
{
    // Traced: 123'456 + 6'173 = 129'629, shown as 1,296.29. A negative tax is added like any
    // other, so 10'000 - 5'000 leaves 50.00.
    const struct {
        const char *name;
        OrderTotals totals;
        QString subtotal, tax, total;
    } cases[] = {
        {"nothing_yet", {.subtotal = 0, .tax = 0, .taxLabel = "VAT"}, "0.00", "0.00", "AED 0.00"},
        {"with_tax", {.subtotal = 123'456, .tax = 6'173, .taxLabel = "VAT"}, "1,234.56", "61.73", "AED 1,296.29"},
        {"a_credit_lowers_the_total", {.subtotal = 10'000, .tax = -5'000, .taxLabel = "VAT"}, "100.00", "-50.00", "AED 50.00"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const OrderTotalsPanel panel(row.totals, Money("AED", 2));
        EXPECT_EQ(panel.subtotalText(), row.subtotal);
        EXPECT_EQ(panel.taxLabelText(), "VAT");
        EXPECT_EQ(panel.taxText(), row.tax);
        EXPECT_EQ(panel.totalText(), row.total);
    }
}

TEST(OrderTotalsPanel, ANewCurrencyRewritesAllThreeAmountsAndNewFiguresReplaceTheOld)
{
    OrderTotalsPanel panel({.subtotal = 12'345, .tax = 617, .taxLabel = "VAT"}, Money("AED", 2));
    // The amounts stay as given and only the decimals move: 12'345 means 123.45 with two decimals
    // and 12.345 with three.
    panel.setMoney(Money("KWD", 3));
    EXPECT_EQ(panel.subtotalText(), "12.345");
    EXPECT_EQ(panel.taxText(), "0.617");
    EXPECT_EQ(panel.totalText(), "KWD 12.962");
    panel.setFigures({.subtotal = 1'000, .tax = 0, .taxLabel = "Tax"});
    EXPECT_EQ(panel.taxLabelText(), "Tax");
    EXPECT_EQ(panel.totalText(), "KWD 1.000");
}

} // namespace
} // namespace oz::accounting
