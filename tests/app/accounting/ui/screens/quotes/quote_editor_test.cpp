/*
 * Drives the quote editor screen against the loopback books server. A test scripts the server's
 * answers by method name, opens the editor, types into its rows or clicks its buttons, and then
 * reads the fields, the toast or the last request sent. Answers arrive while events are processed,
 * so they must be scripted before the action that asks for them, and a check on their effect has
 * to wait first. The tests go from new and stored quotes through saving to product prices, late
 * answers, generated lines and failed loads.
 */
#include "accounting/src/data/dates.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field_button.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_price_note_strip.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/screens/quotes/generated_line_strip.h"
#include "accounting/src/ui/screens/quotes/quote_view_screen.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/screens/quotes/quote_editor_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace oz::accounting {
namespace {

using documents_test::editorAccount;
using documents_test::editorProduct;
using quotes_test::storedLine;
using quotes_test::storedQuote;

// Adds what several tests share: counting price requests, proving that a late answer changes
// nothing, and saving up to the toast that reports the result.
class QuoteEditorTest : public quotes_test::QuoteEditorFixture
{
protected:
    // The count covers the whole test so far. Requests are sent in the background, so a test that
    // expects another one waits for the number to rise.
    [[nodiscard]] int priceRequests() const { return books.sent("pricing.quote"); }

    // Whether `input` comes to read `text` within a second: what a late answer would do.
    [[nodiscard]] static bool becomes(const QLineEdit *input, const QString &text)
    {
        // The wait ends as soon as the text appears, so a check that expects false takes the full
        // second when it passes.
        return oz::test::waitUntil([&] { return input->text() == text; }, 1000);
    }

    // The toast is the sign that saving has ended, in success or in refusal. A toast with the same
    // text from an earlier save would end the wait at once, so saves within one test should expect
    // different texts. A failed ASSERT leaves only this helper, and the calling test goes on.
    void saveAndWaitFor(QuoteEditorScreen *editor, const QString &toast)
    {
        editor->saveButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([&] { return toastText() == toast; }, 5000)) << toastText().toStdString();
    }
};

TEST_F(QuoteEditorTest, ANewQuoteStartsWithOneRowAndAsksForACustomerThenALine)
{
    QuoteEditorScreen *editor = openQuote();
    ASSERT_EQ(editor->lines().size(), 1U);
    const QuoteRowValues &row = editor->lines()[0]->values();
    EXPECT_EQ(row, newQuoteRow(QStringLiteral("vat5"))) << "quantity 1, the sales account's code, the rest empty";
    EXPECT_EQ(editor->lines()[0]->quantityInput()->text(), "1");
    EXPECT_EQ(editor->quoteDate(), today());
    // The default is the thirty calendar days of quoteValidUntil, counted from the quote date.
    EXPECT_EQ(editor->expiryDate(), today().addDays(30));
    EXPECT_FALSE(editor->lines()[0]->removeButton()->isEnabled()) << "the only row cannot go";
    EXPECT_EQ(editor->linesPanel()->subtitle(),
              "1 line · prices exclusive of VAT · a line with no item or price is kept as a heading");

    // The customer is asked for before the lines, so the second message can appear only after a
    // customer is chosen.
    saveAndWaitFor(editor, "Choose a customer.");
    EXPECT_TRUE(isAcErrorToast(*shownAcToast()));
    editor->chooseContact(documents_test::contact("c1", "Gulf Print Co"));
    saveAndWaitFor(editor, "Add at least one line.");
    // Both refusals come from the editor itself, so nothing has reached the server.
    EXPECT_EQ(books.sent("quotes.save"), 0);

    editor->addLine();
    // With a second row present, the first one may be removed.
    EXPECT_TRUE(editor->lines()[0]->removeButton()->isEnabled());
    EXPECT_EQ(editor->lines()[1]->values().taxCodeId, "vat5");
}

TEST_F(QuoteEditorTest, TheItemPickerOfARowIsTitledItem)
{
    QuoteEditorScreen *editor = openQuote();
    AcPickerField<Product> *field = editor->lines()[0]->productField();
    QTest::mouseClick(field->button(), Qt::LeftButton, {}, field->button()->rect().center());
    // The picker may open after the click has returned, so its title is looked up only once the
    // dialog exists.
    ASSERT_TRUE(oz::test::waitUntil([&] { return field->dialog() != nullptr; }, 2000));
    EXPECT_EQ(field->dialog()->findChild<QLabel *>(QStringLiteral("acPickerTitle"))->text(), "Item");
}

// The two passes differ only in the chart of accounts. In the first the sales account is listed
// without a tax code, in the second there is no sales account at all, and both must leave the new
// row without a code.
TEST_F(QuoteEditorTest, NewRowsHaveNoTaxCodeWhenTheSalesAccountHasNoneOrIsMissing)
{
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "account_without_code" : "account_missing");
        std::vector<Account> chart{editorAccount("bank", "1000", "Current account", AccountSubtype::bank, SystemAccountRole::defaultBank)};
        if (listed)
            chart.push_back(editorAccount("sales", "4000", "Sales", AccountSubtype::revenue, SystemAccountRole::defaultSales));
        // This has to come before the editor opens, because the first row takes its tax code from
        // the chart that was loaded.
        books.answer("chart.accounts", documents_test::rowsJson(chart));
        QuoteEditorScreen *editor = openQuote();
        ASSERT_EQ(editor->lines().size(), 1U);
        EXPECT_EQ(editor->lines()[0]->values().taxCodeId, std::nullopt);
        navigator.pop();
        settle();
    }
}

TEST_F(QuoteEditorTest, StoredLinesLoadWithTheirTextsAndTheQuotesValues)
{
    // A heading as the server may hold it: quantity 0 with a price of 50.00 still stored, and null
    // instead of a unit. The price must stay hidden and the null must read as an empty field.
    QJsonObject heading = storedLine("l2", "Shop front", 0, 5000);
    heading["unit"] = QJsonValue();
    books.answer("quotes.load", storedQuote({storedLine("l1", "Banner", 2.5, 1000), heading}, QJsonValue()));
    QuoteEditorScreen *editor = openQuote("q1");
    ASSERT_EQ(editor->lines().size(), 2U);
    EXPECT_EQ(editor->lines()[0]->quantityInput()->text(), "2.5");
    EXPECT_EQ(editor->lines()[0]->unitPriceInput()->text(), "10.00");
    EXPECT_EQ(editor->lines()[1]->unitPriceInput()->text(), "") << "no price with quantity 0";
    EXPECT_EQ(editor->lines()[1]->unitInput()->text(), "");
    EXPECT_EQ(editor->contactId(), "c1");
    EXPECT_EQ(editor->quoteDate(), QDate(2026, 4, 1));
    // A stored quote without an expiry keeps none; the thirty days are a default for new quotes.
    EXPECT_EQ(editor->expiryDate(), std::nullopt);
    EXPECT_EQ(editor->referenceField()->text(), "PO 7");
    EXPECT_EQ(editor->notesField()->text(), "Installed on site.");
    EXPECT_EQ(editor->termsField()->text(), "");
    EXPECT_EQ(editor->saveButton()->text(), "Save changes");
    EXPECT_EQ(static_cast<const AcClampedLabel *>(editor->findChild<QWidget *>("acHeaderTitle"))->text(), "Edit quote Q-0042");
    // The amounts: 2.5 × 10.00 on the priced row, nothing on the heading; 5 % on top.
    EXPECT_EQ(editor->lines()[0]->amountLabel()->text(), "25.00");
    EXPECT_EQ(editor->lines()[1]->amountLabel()->text(), "");
    // The stored bundle has 0 for its subtotal, tax and total, so these figures can only be the
    // editor's own sums: 2.5 × 1000 = 2500, 5 % of it is 125, together 2625.
    EXPECT_EQ(editor->totalsPanel()->subtotalText(), "25.00");
    EXPECT_EQ(editor->totalsPanel()->taxText(), "1.25");
    EXPECT_EQ(editor->totalsPanel()->totalText(), "AED 26.25");
}

// Mixes the kinds of rows that a save must tell apart: one stored and untouched, one stored and
// removed, and three new ones.
TEST_F(QuoteEditorTest, SavingSendsHeadingsPricedRowsAndStoredIdsThenTheQuoteReplacesTheEditor)
{
    books.answer("quotes.load", storedQuote({storedLine("l1", "Banner", 2, 2500), storedLine("l2", "Delivery", 1, 5000)}));
    books.answer("quotes.save", R"("q1")");
    QuoteEditorScreen *editor = openQuote("q1");
    ASSERT_EQ(editor->lines().size(), 2U);
    editor->lines()[1]->removeButton()->click();
    settle();
    editor->addLine();
    editor->addLine();
    editor->addLine();
    // Row 0 is now the stored "l1", and rows 1 to 3 are the new ones, because "l2" was removed
    // before they were added.
    const auto &rows = editor->lines();
    ASSERT_EQ(rows.size(), 4U);
    retype(rows[1]->descriptionInput(), "  Shop front  ");
    // The texts follow the rules of quoteLineInputs: (5.00) is sent as -500 and "1,5" as 15.
    retype(rows[2]->unitPriceInput(), "(5.00)");
    retype(rows[2]->quantityInput(), "1,5");
    retype(rows[3]->descriptionInput(), "Pole");
    retype(rows[3]->unitPriceInput(), "12");
    // No number, so 0 is sent. The row is still kept, as it has a description and a price.
    retype(rows[3]->quantityInput(), "abc");

    saveAndWaitFor(editor, "Changes saved");
    const QJsonObject sent = lastSent("quotes.save").value("quote").toObject();
    EXPECT_EQ(sent.value("id").toString(), "q1");
    EXPECT_EQ(sent.value("contactId").toString(), "c1");
    EXPECT_EQ(sent.value("reference").toString(), "PO 7");
    const QJsonArray lines = sent.value("lines").toArray();
    // Three new rows and "l1" make four; the place in the list is the place on the screen.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].toObject().value("id").toString(), "l1");
    EXPECT_EQ(lines[0].toObject().value("unitPriceMinor").toInt(), 2500);
    const QJsonObject heading = lines[1].toObject();
    EXPECT_TRUE(heading.value("id").isNull()) << "a new row has no id";
    EXPECT_EQ(heading.value("description").toString(), "Shop front");
    EXPECT_EQ(heading.value("quantity").toDouble(), 0);
    // A new row starts with vat5, so a null here shows that the code was dropped because the row
    // is a heading.
    EXPECT_TRUE(heading.value("taxCodeId").isNull());
    EXPECT_EQ(lines[2].toObject().value("quantity").toDouble(), 15);
    EXPECT_EQ(lines[2].toObject().value("unitPriceMinor").toInt(), -500);
    EXPECT_EQ(lines[2].toObject().value("taxCodeId").toString(), "vat5");
    EXPECT_EQ(lines[3].toObject().value("quantity").toDouble(), 0);
    for (const QJsonValue &line : lines)
        EXPECT_NE(line.toObject().value("id").toString(), "l2") << "a removed row is absent";
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<QuoteViewScreen *>(section->currentPage()) != nullptr; }, 5000));
    // The section root and one page make 2. A depth of 3 would mean that the editor still lay
    // below the quote.
    EXPECT_EQ(section->depth(), 2) << "the quote's page took the editor's place";
}

TEST_F(QuoteEditorTest, ANewQuoteIsCreatedWithItsDatesAndAFailedSaveKeepsEverything)
{
    // The server's own message is what the toast must show.
    books.refuse("quotes.save", "The customer is archived.");
    QuoteEditorScreen *editor = openQuote();
    editor->chooseContact(documents_test::contact("c2", "Marina Signs LLC"));
    retype(editor->lines()[0]->descriptionInput(), "Window vinyl");
    retype(editor->lines()[0]->unitPriceInput(), "80");
    editor->chooseQuoteDate(std::nullopt);
    EXPECT_EQ(editor->quoteDate(), today()) << "an empty pick keeps the date";
    // Unlike the quote date, the expiry may be empty, so the same empty pick clears it.
    editor->chooseExpiryDate(std::nullopt);

    saveAndWaitFor(editor, "The customer is archived.");
    // The editor must come out of its saving state after a refusal, since the second save below
    // uses the same button.
    EXPECT_FALSE(editor->saving());
    EXPECT_EQ(editor->lines()[0]->descriptionInput()->text(), "Window vinyl");
    const QJsonObject sent = lastSent("quotes.save").value("quote").toObject();
    // A null id marks the quote as new.
    EXPECT_TRUE(sent.value("id").isNull());
    EXPECT_EQ(sent.value("date").toInt(), dayKey(today()));
    EXPECT_TRUE(sent.value("expiryDate").isNull());

    // Nothing is typed again before this second save, so it succeeds only with the customer and
    // row kept from the first.
    books.answer("quotes.save", R"("q7")");
    saveAndWaitFor(editor, "Quote created");
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<QuoteViewScreen *>(section->currentPage()) != nullptr; }, 5000));
}

// Follows one row through picking a product, typing over its price, changing the customer, picking
// another product, editing the quantity and clearing the product. The running count of price
// requests shows which of these steps ask the server.
TEST_F(QuoteEditorTest, AProductFillsTheRowAndItsPriceComesFromThePriceRules)
{
    // Has a sales tax code and a unit of its own, to set against "p1", which has no code and
    // leaves the row with vat5.
    Product coded = editorProduct("p3", "Acrylic letters", ProductKind::nonStock);
    coded.salesTaxCodeId = "vat15";
    coded.unit = "set";
    books.answer("inventory.products", documents_test::rowsJson(std::vector{editorProduct("p1", "Vinyl roll", ProductKind::stock, "1.37 m gloss"), coded}));
    answerPrices(9900, "customerSpecial", "Gulf Print Co's special price");
    QuoteEditorScreen *editor = openQuote();
    editor->chooseContact(documents_test::contact("c1", "Gulf Print Co"));
    EXPECT_EQ(priceRequests(), 0) << "choosing a customer asks no price";
    QuoteLineRow *row = editor->lines()[0];

    editor->pickProduct(row, editorProduct("p1", "Vinyl roll", ProductKind::stock, "1.37 m gloss"));
    // The texts come from the product itself and are there at once; only the price has to wait for
    // the server.
    EXPECT_EQ(row->descriptionInput()->text(), "Vinyl roll – 1.37 m gloss");
    EXPECT_EQ(row->unitInput()->text(), "each");
    EXPECT_EQ(row->values().taxCodeId, "vat5") << "a product without a sales code keeps the row's";
    // Waiting for the price also makes sure that the request read below has been sent.
    ASSERT_TRUE(oz::test::waitUntil([row] { return row->unitPriceInput()->text() == "99.00"; }, 5000));
    const QJsonObject asked = lastSent("pricing.quote");
    EXPECT_EQ(asked.value("contactId").toString(), "c1");
    EXPECT_EQ(asked.value("quantity").toDouble(), 1);
    EXPECT_FALSE(asked.value("purchase").toBool());
    EXPECT_TRUE(row->priceNoteStrip()->isVisibleTo(editor));
    EXPECT_EQ(row->priceNoteStrip()->text()->text(), "Price from Gulf Print Co's special price");
    EXPECT_EQ(row->amountLabel()->text(), "99.00");

    retype(row->unitPriceInput(), "95");
    EXPECT_FALSE(row->priceNoteStrip()->isVisibleTo(editor)) << "a typed price clears the note";
    // The row has a product this time, and still a change of customer asks for no new price: the
    // count stays at 1.
    editor->chooseContact(documents_test::contact("c2", "Marina Signs LLC"));
    EXPECT_EQ(priceRequests(), 1);

    editor->pickProduct(row, coded);
    EXPECT_EQ(row->descriptionInput()->text(), "Acrylic letters");
    EXPECT_EQ(row->unitInput()->text(), "set");
    EXPECT_EQ(row->values().taxCodeId, "vat15");
    ASSERT_TRUE(oz::test::waitUntil([this] { return priceRequests() == 2; }, 5000));
    // The new product's price replaces the 95 that was typed for the old one.
    ASSERT_TRUE(oz::test::waitUntil([row] { return row->unitPriceInput()->text() == "99.00"; }, 5000));
    retype(row->quantityInput(), "abc");
    // Two requests were sent before, and the three letters of "abc" add one each, which makes
    // five.
    ASSERT_TRUE(oz::test::waitUntil([this] { return priceRequests() == 5; }, 5000)) << "one request for each key";
    EXPECT_EQ(lastSent("pricing.quote").value("quantity").toDouble(), 1) << "a quantity that is no number is asked as 1";
    // The field may already read 99.00 from before, which would prove nothing. Once it is emptied,
    // only an answer that is still to come can fill it again.
    row->unitPriceInput()->clear();
    ASSERT_TRUE(oz::test::waitUntil([row] { return row->unitPriceInput()->text() == "99.00"; }, 5000)) << "the last answer lands";

    editor->pickProduct(row, std::nullopt);
    EXPECT_EQ(row->values().productId, std::nullopt);
    EXPECT_EQ(row->descriptionInput()->text(), "Acrylic letters") << "clearing keeps the texts";
}

// Both halves hold an older answer back until a newer one is shown and then let it go. The first
// replaces the product, the second changes the quantity.
TEST_F(QuoteEditorTest, OnlyTheAnswerToARowsLatestRequestForItsProductLands)
{
    // The price tells which question was answered: 999.00 for "p1", otherwise 1.00 for each unit
    // of the quantity.
    books.server.route("POST", "/accounting/rpc/pricing.quote", [](const oz::test::RecordedRequest &request) {
        const QJsonObject asked = QJsonDocument::fromJson(request.body).object();
        const double quantity = asked.value("quantity").toDouble();
        const bool first = asked.value("productId").toString() == "p1";
        const qint64 price = first ? 99'900 : qint64(quantity) * 100;
        auto reply = oz::test::ScriptedReply::json(200, "{\"result\":{\"unitPriceMinor\":" + QByteArray::number(price) +
                                                            ",\"source\":\"standard\",\"explanation\":\"\"}}");
        // Sent only once the newer question's answer is shown.
        return first || quantity == 5 ? oz::test::ScriptedReply::heldBack(reply) : reply;
    });
    QuoteEditorScreen *editor = openQuote();
    QuoteLineRow *row = editor->lines()[0];
    editor->pickProduct(row, editorProduct("p1", "Vinyl roll", ProductKind::stock));
    // Follows at once, while the question for "p1" is still unanswered. Quantity 1 then gives 1.00
    // for "p2".
    editor->pickProduct(row, editorProduct("p2", "Installation", ProductKind::service));
    ASSERT_TRUE(oz::test::waitUntil([row] { return row->unitPriceInput()->text() == "1.00"; }, 5000));
    // Proves that the older request did reach the server and is waiting. Without it, the release
    // below could let nothing go and the test would still pass.
    ASSERT_EQ(books.server.heldCount(), 1);
    books.server.releaseHeld();
    EXPECT_FALSE(becomes(row->unitPriceInput(), "999.00")) << "the answer for the replaced product never lands";

    retype(row->quantityInput(), "5");
    // The key is added to the 5, so the quantity passes through 5, whose answer is held, to 50,
    // which is answered with 50.00.
    QTest::keyClicks(row->quantityInput(), "0");
    ASSERT_TRUE(oz::test::waitUntil([row] { return row->unitPriceInput()->text() == "50.00"; }, 5000));
    ASSERT_EQ(books.server.heldCount(), 1);
    books.server.releaseHeld();
    EXPECT_FALSE(becomes(row->unitPriceInput(), "5.00")) << "the late answer for an older quantity is dropped";
}

// The stored price of 250 is the calculated one, since the line's source is the base rate. The
// strip compares each typed price with it.
TEST_F(QuoteEditorTest, AGeneratedRowTurnsOverriddenWhileItsPriceDiffersFromTheCalculatedOne)
{
    QJsonObject generated = storedLine("l1", "Fascia sign 3 × 1 m", 1, 250);
    generated["saleProductId"] = "sp1";
    generated["priceSource"] = "base";
    generated["needsReview"] = true;
    books.answer("quotes.load", storedQuote({generated}));
    QuoteEditorScreen *editor = openQuote("q1");
    QuoteLineRow *row = editor->lines()[0];
    GeneratedLineStrip *strip = row->generatedStrip();
    ASSERT_TRUE(strip->isVisibleTo(editor));
    EXPECT_EQ(strip->sourceBadge()->look().label, "Base rate");
    EXPECT_TRUE(strip->reviewBadge()->isVisibleTo(editor));
    // The calculated price is shown only while it differs from the row's price.
    EXPECT_FALSE(strip->calculated()->isVisibleTo(editor));

    retype(row->unitPriceInput(), "3.10");
    EXPECT_EQ(strip->sourceBadge()->look().label, "Overridden");
    EXPECT_EQ(strip->calculated()->text(), "Calculated AED 2.50");
    EXPECT_TRUE(strip->calculated()->isVisibleTo(editor));

    // Typing the calculated amount again brings back the stored source, so an override lasts only
    // as long as the difference.
    retype(row->unitPriceInput(), "2.50");
    EXPECT_EQ(strip->sourceBadge()->look().label, "Base rate");
    EXPECT_FALSE(strip->calculated()->isVisibleTo(editor));
}

TEST_F(QuoteEditorTest, AFailedLoadSaysSoTriesAgainAndCancelStillLeaves)
{
    books.refuse("quotes.load", "No such quote.");
    // Repeats the steps of openQuote without its wait for the end of loading, which a refused load
    // does not reach.
    auto *editor = new QuoteEditorScreen(container.ref(), QString("q1"));
    show(new QWidget);
    section->push(editor, QStringLiteral("quoteEditor"));
    ASSERT_TRUE(oz::test::waitUntil([editor] { return editor->findChild<AcBanner *>("quoteEditorLoadFailure") != nullptr; }, 5000));
    EXPECT_EQ(editor->findChild<AcBanner *>("quoteEditorLoadFailure")->message(), "No such quote.");
    // A refusal does not count as loaded, so code that waits for loading to end goes on waiting
    // until a retry succeeds.
    EXPECT_TRUE(editor->loading());

    // The new answer must be in place before the click, because Retry sends the request again.
    books.answer("quotes.load", storedQuote({storedLine("l1", "Banner", 2, 2500)}));
    editor->findChild<RoleButton *>("quoteEditorRetry")->click();
    ASSERT_TRUE(oz::test::waitUntil([editor] { return !editor->loading(); }, 5000));
    ASSERT_EQ(editor->lines().size(), 1U);
    EXPECT_EQ(editor->lines()[0]->descriptionInput()->text(), "Banner");

    books.refuse("quotes.load", "No such quote.");
    // A second editor is needed, as the first has loaded by now. This one is left in its failed
    // state to try Cancel there.
    auto *again = new QuoteEditorScreen(container.ref(), QString("q1"));
    section->push(again, QStringLiteral("again"));
    ASSERT_TRUE(oz::test::waitUntil([again] { return again->findChild<AcBanner *>("quoteEditorLoadFailure") != nullptr; }, 5000));
    // Measured with the failed editor on top, so one less means that Cancel closed just this page.
    const int depth = section->depth();
    again->findChild<RoleButton *>("quoteEditorCancel")->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return section->depth() == depth - 1; }, 5000));
}

} // namespace
} // namespace oz::accounting
