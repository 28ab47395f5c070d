/*
 * Checks the plain functions behind the quote editor and the dialog that generates quotes, called
 * directly with values and without a screen or a server. A stored line passes through quoteRowOf
 * into the texts of a row, and edited texts pass back through quoteLineInputs into what is saved,
 * so both directions are covered. The source shown for a price depends on the generated price that
 * quoteRowOf keeps. The last two tests cover the dialog's texts, the order of tasks and the
 * condition for generating. Amounts are whole minor units, so 250 reads as 2.50.
 */
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/ui/screens/quotes/generate_quote_rules.h"
#include "accounting/src/ui/screens/quotes/quote_editor_rules.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

const Money kQuoteMoney(QStringLiteral("AED"), 2);

// Product, sale product, price source, unit and discount stay unset, which makes this a free-text
// line. Tests set just the field that their case is about.
QuoteLine quoteStoredLine(double quantity, qint64 unitPrice)
{
    QuoteLine line;
    line.id = QStringLiteral("l1");
    line.description = QStringLiteral("Banner");
    line.quantity = quantity;
    line.unitPriceMinor = unitPrice;
    line.taxCodeId = QStringLiteral("vat5");
    return line;
}

TEST(QuoteEditorRules, AQuoteIsValidForThirtyCalendarDaysAlsoAcrossTheEndOfSummerTime)
{
    // March has 31 days: 29 of the thirty reach 31 March and the last one gives 1 April.
    EXPECT_EQ(quoteValidUntil(QDate(2026, 3, 2)), QDate(2026, 4, 1));
    // Thirty days of seconds from midnight before the clocks go back end on the 29th day.
    const QDateTime midnight(QDate(2026, 10, 10), QTime(0, 0), QTimeZone("Europe/London"));
    // In London 25 October 2026 lasts 25 hours, so 720 hours from midnight end at 23:00 on 8
    // November. This check proves that the chosen date can tell counting seconds from counting
    // calendar days.
    EXPECT_EQ(midnight.addSecs(30 * 24 * 3600).date(), QDate(2026, 11, 8));
    EXPECT_EQ(quoteValidUntil(QDate(2026, 10, 10)), QDate(2026, 11, 9));
}

// A price text is left empty when the quantity is 0, whatever the stored price, and when a
// free-text line costs 0. A product line at 0 shows 0.00, because there the zero is a price and
// not a missing one.
TEST(QuoteEditorRules, AStoredLineBecomesTheTextsOfItsRow)
{
    struct Case {
        const char *name;
        QuoteLine line;
        QString price;
        QString quantity;
        QString discount;
    };
    QuoteLine product = quoteStoredLine(1, 0);
    product.productId = QStringLiteral("p1");
    QuoteLine generated = quoteStoredLine(3.0, 250);
    generated.saleProductId = QStringLiteral("sp1");
    QuoteLine discounted = quoteStoredLine(2.5, 1000);
    discounted.discountPercent = 12.5;
    const std::vector<Case> cases{
        {"quantity_zero_has_no_price", quoteStoredLine(0, 5000), "", "0", ""},
        {"free_text_at_zero_has_no_price", quoteStoredLine(1, 0), "", "1", ""},
        {"product_at_zero_shows_zero", product, "0.00", "1", ""},
        {"generated_whole_quantity", generated, "2.50", "3", ""},
        {"fractional_quantity_and_discount", discounted, "10.00", "2.5", "12.5"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const QuoteRowValues values = quoteRowOf(row.line, kQuoteMoney);
        EXPECT_EQ(values.unitPrice, row.price);
        EXPECT_EQ(values.quantity, row.quantity);
        EXPECT_EQ(values.discount, row.discount);
        EXPECT_EQ(values.id, row.line.id);
        // QString() also equals an empty string, so this asks for no text and does not insist on a
        // null one.
        EXPECT_EQ(values.unit, QString());
    }
}

// A base or option line stores the calculated rate itself, so its 250 can serve later as the price
// to compare with. Manual and overridden lines get no generated price, although they too have a
// sale product.
TEST(QuoteEditorRules, AGeneratedPriceIsKeptOnlyForBaseAndOptionRates)
{
    for (const LinePriceSource source : {LinePriceSource::base, LinePriceSource::option, LinePriceSource::manual, LinePriceSource::overridden}) {
        QuoteLine line = quoteStoredLine(1, 250);
        line.saleProductId = QStringLiteral("sp1");
        line.priceSource = source;
        const bool kept = source == LinePriceSource::base || source == LinePriceSource::option;
        EXPECT_EQ(quoteRowOf(line, kQuoteMoney).generatedPriceMinor, kept ? std::optional<qint64>(250) : std::nullopt);
    }
}

TEST(QuoteEditorRules, SavedLinesLeaveBlankRowsOutAndSendHeadingsWithoutQuantityOrTax)
{
    // The row still has the quantity 1 and the tax code of a new row. With a description but no
    // price it is saved as a heading, which turns these into 0 and no code.
    QuoteRowValues heading = newQuoteRow(QStringLiteral("vat5"));
    heading.description = QStringLiteral("  Shop front  ");
    // A price alone is enough to keep a row, even without a description.
    QuoteRowValues priceOnly = newQuoteRow(QStringLiteral("vat5"));
    priceOnly.unitPrice = QStringLiteral("12.00");
    // The comma counts as a thousands separator and not as a decimal point, so "1,5" is read as
    // 15.
    QuoteRowValues commas = priceOnly;
    commas.quantity = QStringLiteral("1,5");
    // Text that is no number becomes quantity 0 and no discount, while the row stays in the list
    // because it has a price. Its stored id must survive as well.
    QuoteRowValues words = priceOnly;
    words.id = QStringLiteral("l7");
    words.quantity = QStringLiteral("abc");
    words.discount = QStringLiteral("x");
    // Brackets mean a negative amount, so (5.00) becomes -500. The spaces around the unit are
    // trimmed.
    QuoteRowValues brackets = priceOnly;
    brackets.unitPrice = QStringLiteral("(5.00)");
    brackets.unit = QStringLiteral(" m² ");
    const QuoteRowValues blank = newQuoteRow(QStringLiteral("vat5"));

    // Six rows go in and five lines come out. The blank one sits second, so the comparison also
    // shows that the rows after it close up in their order.
    const std::vector<QuoteLineInput> lines = quoteLineInputs({heading, blank, priceOnly, commas, words, brackets}, kQuoteMoney);

    const std::vector<QuoteLineInput> expected{
        {.description = "Shop front", .quantity = 0, .unit = "", .unitPriceMinor = 0, .taxCodeId = std::nullopt},
        {.description = "", .quantity = 1, .unit = "", .unitPriceMinor = 1200, .taxCodeId = "vat5"},
        {.description = "", .quantity = 15, .unit = "", .unitPriceMinor = 1200, .taxCodeId = "vat5"},
        {.id = "l7", .description = "", .quantity = 0, .unit = "", .unitPriceMinor = 1200, .taxCodeId = "vat5"},
        {.description = "", .quantity = 1, .unit = "m²", .unitPriceMinor = -500, .taxCodeId = "vat5"},
    };
    EXPECT_EQ(lines, expected);
    // The quantity a price is asked for reads the same text, but as 1 when it is no number.
    EXPECT_EQ(quotedQuantity(QStringLiteral("abc")), 1);
    // The same reading as on saving, so the price is asked for the quantity that will be stored.
    EXPECT_EQ(quotedQuantity(QStringLiteral("1,5")), 15);
}

TEST(QuoteEditorRules, AGeneratedRowIsOverriddenWhileItsPriceDiffersFromTheGeneratedOne)
{
    QuoteRowValues row = newQuoteRow(std::nullopt);
    row.saleProductId = QStringLiteral("sp1");
    row.priceSource = LinePriceSource::base;
    row.generatedPriceMinor = 250;
    row.unitPrice = QStringLiteral("2.50");
    EXPECT_EQ(shownPriceSource(row, kQuoteMoney), LinePriceSource::base);
    row.unitPrice = QStringLiteral("3");
    EXPECT_EQ(shownPriceSource(row, kQuoteMoney), LinePriceSource::overridden);
    // The amounts are compared and not the texts: "AED 2.50" is read as 250 and matches the
    // generated price again.
    row.unitPrice = QStringLiteral("AED 2.50");
    EXPECT_EQ(shownPriceSource(row, kQuoteMoney), LinePriceSource::base);
    // Without a generated price there is nothing to differ from, so the row's own source is shown
    // whatever the price says.
    row.generatedPriceMinor.reset();
    row.priceSource = LinePriceSource::manual;
    row.unitPrice = QStringLiteral("9");
    EXPECT_EQ(shownPriceSource(row, kQuoteMoney), LinePriceSource::manual);
}

TEST(GenerateQuoteRules, ProjectsTasksAndPresetsReadAsTheDialogListsThem)
{
    QuotableProject project{.id = "wp1", .name = "Mall", .clientName = "Gulf Print Co", .uncovered = 3, .withoutProduct = 1};
    EXPECT_EQ(quotableProjectDetail(project), "Gulf Print Co · 3 to quote · 1 without a product");
    // Counts of zero are left out of the detail, and a missing client is named as such.
    EXPECT_EQ(quotableProjectDetail({.id = "wp2", .name = "Kiosk"}), "No client");
    EXPECT_EQ(transportPresetLabel({.code = "van", .label = "Van", .amountMinor = 15000}, kQuoteMoney), "Van · AED 150.00");
    EXPECT_EQ(transportPresetLabel({.code = "own", .label = "Own transport"}, kQuoteMoney), "Own transport");

    // Ready and unready tasks alternate, so the expected 2, 4, 1, 3 shows that both groups keep
    // their own order.
    const std::vector<UncoveredTask> tasks{{.taskId = 1, .name = "A", .ready = false, .reason = "No product"},
                                           {.taskId = 2, .name = "B", .ready = true},
                                           {.taskId = 3, .name = "C", .ready = false},
                                           {.taskId = 4, .name = "D", .ready = true}};
    std::vector<qint64> order;
    for (const UncoveredTask &task : tasksReadyFirst(tasks))
        order.push_back(task.taskId);
    EXPECT_EQ(order, (std::vector<qint64>{2, 4, 1, 3}));
    EXPECT_EQ(readyTaskIds(tasks), (std::vector<qint64>{2, 4}));

    // Generating needs a project, a client on that project and at least one task. Each refusal
    // below lacks one of these, and the last call has them all.
    EXPECT_FALSE(canGenerateQuote(std::nullopt, {2}));
    EXPECT_FALSE(canGenerateQuote(QuotableProject{.id = "wp2"}, {2}));
    project.clientId = "c1";
    EXPECT_FALSE(canGenerateQuote(project, {}));
    EXPECT_TRUE(canGenerateQuote(project, {2}));
}

// The flag in the outcome is true in the two cases without a quote id. When nothing could be
// quoted, only the first skipped task is named with its reason; once a quote exists, skipped tasks
// are just counted, with "task" or "tasks" to match.
TEST(GenerateQuoteRules, TheOutcomeSaysWhatWasQuotedAndWhatWasLeftOut)
{
    struct Case {
        const char *name;
        GenerateResult result;
        GenerateOutcome outcome;
    };
    const std::vector<Case> cases{
        {"every_task_on_a_quote", {}, {"Nothing to quote: every task is already on a quote.", true}},
        {"nothing_could_be_quoted",
         {.skipped = {{"Shop sign", "no product"}, {"Flag", "no size"}}},
         {"Nothing could be quoted. Shop sign: no product", true}},
        {"quote", {.quoteId = "q1", .kind = "main"}, {"Quote generated", false}},
        {"add_on", {.quoteId = "q2", .kind = "add_on"}, {"Add-on quote generated", false}},
        {"one_left_out", {.quoteId = "q1", .skipped = {{"Flag", "no size"}}}, {"Quote generated · 1 task left out", false}},
        {"two_left_out",
         {.quoteId = "q1", .kind = "add_on", .skipped = {{"Flag", "no size"}, {"Pole", "no size"}}},
         {"Add-on quote generated · 2 tasks left out", false}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(generateOutcome(row.result), row.outcome);
    }
}

} // namespace
} // namespace oz::accounting
