/*
 * Checks the rules that turn a material's stock transactions into batches, remaining shares, usage
 * figures and date texts. Batches are picked from the full transaction list, and their consumption
 * is looked up in that same list by barcode. The tables place rows on and beside each limit, so a
 * changed comparison or rounding shows up as a named row. No widget or server is involved.
 */
#include "screens/materials/batch_rules.h"
#include "screens/materials/stock_dates.h"

#include "core/theme/theme_tokens.h"
#include "tests/app/screens/materials/stock_test_data.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(Batches, AreTheStockInsOldestFirstNumberedAmongAll)
{
    // The stock-ins stand out of date order, mixed with stock-outs and an adjustment, so both the
    // filtering and the sorting have to work.
    const std::vector<StockTransaction> held{
        transactionOf({.id = "t3", .type = "stock_in", .quantity = 5, .barcode = "B3", .createdAt = "2025-03-03T10:00:00Z"}),
        transactionOf({.id = "t1", .type = "stock_in", .quantity = 10, .barcode = "B1", .createdAt = "2025-03-01T10:00:00Z"}),
        transactionOf({.id = "o1", .type = "stock_out", .quantity = 2, .barcode = "B1", .createdAt = "2025-03-04T10:00:00Z"}),
        transactionOf({.id = "t2", .type = "stock_in", .quantity = 4, .consumed = 4, .barcode = "B2", .createdAt = "2025-03-02T10:00:00Z"}),
        transactionOf({.id = "a1", .type = "adjustment", .quantity = 7, .createdAt = "2025-03-05T10:00:00Z"}),
        transactionOf({.id = "w1", .type = "stock_out", .quantity = 1.5, .barcode = "B1", .notes = "[WRITEOFF:DAMAGED]", .createdAt = "2025-03-06T10:00:00Z"}),
    };
    const std::vector<StockTransaction> batches = batchesOf(held);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ((std::vector<QString>{batches[0].id, batches[1].id, batches[2].id}), (std::vector<QString>{"t1", "t2", "t3"}));

    // t2 has all 4 of its 4 consumed and is hidden. Numbers are given before hiding, so t3 remains
    // batch 3.
    const std::vector<NumberedBatch> hidden = visibleBatches(batches, false);
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ((std::pair{hidden[0].number, hidden[1].number}), (std::pair{1, 3})) << "hiding the depleted second renumbers nothing";
    EXPECT_EQ(visibleBatches(batches, true).size(), 3u);

    const StockFlow flow = stockFlowOf(held);
    // Received is 5 + 10 + 4 = 19, without the adjustment of 7. Consumed is 2 + 1.5 = 3.5, from
    // the stock-outs alone; the 4 stored on t2 is not added.
    EXPECT_EQ(flow.received, 19) << "adjustments count in neither";
    EXPECT_EQ(flow.consumed, 3.5) << "write-offs count as consumed";

    // Both o1 and w1 carry the barcode B1 of this batch; w1 is two days newer and so comes first.
    const std::vector<StockTransaction> consumptions = consumptionsOf(batches[0], held);
    ASSERT_EQ(consumptions.size(), 2u);
    EXPECT_EQ(consumptions[0].id, "w1") << "newest first";
}

TEST(Batches, WithoutABarcodeHaveNoConsumption)
{
    // The batch and o2 both lack a barcode and o1 has an empty one. Two missing barcodes must not
    // count as a match, or o2 would be taken for this batch's consumption.
    const std::vector<StockTransaction> held{
        transactionOf({.id = "t1", .type = "stock_in", .quantity = 10}),
        transactionOf({.id = "o1", .type = "stock_out", .quantity = 2, .barcode = ""}),
        transactionOf({.id = "o2", .type = "stock_out", .quantity = 3}),
    };
    EXPECT_TRUE(consumptionsOf(held[0], held).empty());
}

TEST(Batches, RemainingShareAndColourOfATile)
{
    const struct {
        const char *name;
        double quantity;
        std::optional<double> consumed;
        double share;
        QRgb colour;
        bool depleted;
    } rows[] = {
        {"a_quarter_left", 10, 7.5, 0.25, colours::kSuccess, false},
        {"less_than_a_quarter", 10, 7.6, 0.24, colours::kWarning, false},
        {"nothing_consumed", 10, std::nullopt, 1, colours::kSuccess, false},
        {"empty_quantity", 0, std::nullopt, 0, colours::kBorderStrong, true},
        {"over_consumed", 10, 12, 0, colours::kBorderStrong, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const StockTransaction batch = transactionOf({.id = "t1", .type = "stock_in", .quantity = row.quantity, .consumed = row.consumed});
        EXPECT_NEAR(remainingShare(batch), row.share, 1e-9);
        EXPECT_EQ(remainingColour(batch), row.colour);
        EXPECT_EQ(isDepleted(batch), row.depleted);
    }
}

TEST(Batches, UsageSumsTheLoadedStockOuts)
{
    // Builds one stock-out per quantity, with ids o0, o1 and so on from the list's size before
    // each addition.
    const auto outs = [](std::vector<double> quantities) {
        std::vector<StockTransaction> list;
        for (double quantity : quantities)
            list.push_back(transactionOf({.id = "o" + std::to_string(list.size()), .type = "stock_out", .quantity = quantity}));
        return list;
    };
    // Remaining may go negative here, 10 - 12 = -2, while the percentage stops at 100. The last
    // row rounds 1 / 8 = 12.5% up to 13.
    const struct {
        const char *name;
        double quantity;
        std::vector<double> outs;
        double remaining;
        QRgb level;
        int percent;
    } rows[] = {
        {"amber_below_a_quarter", 10, {4, 4}, 2, colours::kWarning, 80},
        {"green_at_a_quarter", 10, {4, 3.5}, 2.5, colours::kSuccess, 75},
        {"over_consumed", 10, {8, 4}, -2, colours::kInkFaint, 100},
        {"nothing_yet", 10, {}, 10, colours::kSuccess, 0},
        {"half_rounds_up", 8, {1}, 7, colours::kSuccess, 13},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const BatchUsage usage = batchUsageOf(row.quantity, outs(row.outs));
        EXPECT_NEAR(usage.remaining, row.remaining, 1e-9);
        EXPECT_EQ(usage.level, row.level);
        EXPECT_EQ(usage.percentUsed, row.percent);
    }
    // With a quantity of 0 the share is a plain 0, not the result of 0 / 0.
    EXPECT_EQ(batchUsageOf(0, {}).usedShare, 0);
    EXPECT_EQ(eventCountText(1), "1 event");
    EXPECT_EQ(eventCountText(3), "3 events");
    EXPECT_EQ(eventCountText(0), "0 events");
}

TEST(StockDates, KeepTheServersFieldsAndCountCalendarDays)
{
    const DateTime utc = *DateTime::parse("2025-03-07T14:05:00Z");
    EXPECT_EQ(receivedText(utc), "07/03/2025  14:05") << "UTC stays UTC";
    EXPECT_EQ(dayMonthYear(utc), "7 Mar 2025");

    // One minute past midnight on 8 March. 23:59 on the 7th is only two minutes earlier yet reads
    // "Yesterday", so calendar days are compared and not spans of 24 hours.
    const DateTime justAfterMidnight = DateTime::local({.year = 2025, .month = 3, .day = 8, .minute = 1});
    const struct {
        const char *name;
        DateTime at;
        const char *text;
    } rows[] = {
        {"yesterday_late", DateTime::local({.year = 2025, .month = 3, .day = 7, .hour = 23, .minute = 59}), "Yesterday · 23:59"},
        {"today", DateTime::local({.year = 2025, .month = 3, .day = 8}), "Today · 00:00"},
        {"two_days_ago", DateTime::local({.year = 2025, .month = 3, .day = 6, .hour = 9, .minute = 5}), "06/03/2025 · 09:05"},
        {"tomorrow", DateTime::local({.year = 2025, .month = 3, .day = 9, .hour = 8}), "09/03/2025 · 08:00"},
        {"utc_fields", *DateTime::parse("2025-03-08T03:30:00Z"), "Today · 03:30"},
    };
    // Other days, tomorrow included, show the full date. The UTC row reads "Today" at 03:30
    // because its fields are used as they stand, without conversion to local time.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(relativeDate(row.at, justAfterMidnight), row.text);
    }
}

} // namespace
} // namespace oz::test
