/*
 * Draws the quote editor and the generate dialog in their main states, light and dark, and writes
 * a picture of each. A snapshot check here fails only when no picture came back, so a changed look
 * does not fail a test by itself. SetUp scripts the server's answers first, then a shoot helper
 * opens a page, brings it to the wanted state, waits for it to settle, takes the picture and pops
 * what it opened. That last step matters because the shots of one test share a single navigator.
 */
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/screens/quotes/generate_quote_dialog.h"
#include "tests/app/accounting/ui/screens/quotes/quote_editor_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QScrollArea>

namespace oz::accounting {
namespace {

using documents_test::editorProduct;
using quotes_test::storedLine;
using quotes_test::storedQuote;

class QuoteSnapshotsTest : public quotes_test::QuoteEditorFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the answers below are set on the books it provides.
        QuoteEditorFixture::SetUp();
        // Three kinds of row for one quote: a base-priced line that needs review, an option-priced
        // line, and a heading with no quantity, price or unit.
        QJsonObject base = storedLine("l1", "Fascia sign 3 × 1 m, aluminium composite", 1, 185'000);
        base["saleProductId"] = "sp1";
        base["priceSource"] = "base";
        base["needsReview"] = true;
        QJsonObject overridden = storedLine("l2", "Window vinyl, frosted", 4, 12'000);
        overridden["saleProductId"] = "sp2";
        overridden["priceSource"] = "option";
        QJsonObject heading = storedLine("l3", "Installation", 0, 0);
        heading["unit"] = QJsonValue();
        books.answer("quotes.load", storedQuote({base, overridden, heading}));
        // 22'500 minor units is the 225.00 that shootEditor later waits to see in the unit price
        // of a picked product.
        answerPrices(22'500, "customerSpecial", "Gulf Print Co's special price");
        books.answer("autoQuotes.transportPresets", R"([{"code":"van","label":"Van","amountMinor":15000}])");
        books.answer("autoQuotes.projects",
                     R"([{"id":"wp1","name":"Mall fit-out","clientId":"c1","clientName":"Gulf Print Co","uncovered":3,"withoutProduct":1},)"
                     R"({"id":"wp2","name":"Kiosk","clientId":null,"clientName":null,"uncovered":1,"withoutProduct":0}])");
        books.answer("autoQuotes.uncovered",
                     R"([{"taskId":5,"name":"Pylon sign – no size yet","ready":false,"reason":"No size"},)"
                     R"({"taskId":6,"name":"Fascia sign, front entrance","ready":true,"reason":null},)"
                     R"({"taskId":8,"name":"Window graphics, ground floor","ready":true,"reason":null}])");
    }

    // Without an id this fills the first line of a new quote by hand. With one it opens the stored
    // quote, types over a price and adds a product line. Both end in a light and a dark picture
    // named after `name`.
    void shootEditor(std::optional<QString> id, const QString &name)
    {
        for (const bool dark : {false, true}) {
            // The look is set before the editor is opened and lasts until the end of this pass, so
            // the page is built and drawn under one theme.
            oz::test::PlatformLookScope look(dark);
            QuoteEditorScreen *editor = openQuote(id);
            if (!id) {
                editor->chooseContact(documents_test::contact("c1", "Gulf Print Co"));
                QuoteLineRow *row = editor->lines()[0];
                retype(row->descriptionInput(), "Printed vinyl banner 3 × 1 m");
                retype(row->quantityInput(), "4");
                retype(row->unitPriceInput(), "1200.00");
            } else {
                retype(editor->lines()[1]->unitPriceInput(), "135.00");
                editor->addLine();
                QuoteLineRow *product = editor->lines().back();
                editor->pickProduct(product, editorProduct("p2", "Installation", ProductKind::service));
                // The price arrives some time after the product is picked; a picture taken earlier
                // would show the line without it.
                EXPECT_TRUE(oz::test::waitUntil([product] { return product->unitPriceInput()->text() == "225.00"; }, 5000));
            }
            settle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/quote_editor_" + name + (dark ? "_dark" : "_light")).isEmpty());
            navigator.pop();
            settle();
        }
    }

    // `prepare` runs once the dialog is found and before the picture. It runs for both themes, so
    // it has to work on a fresh dialog each time.
    void shootDialog(const QString &name, const std::function<void(GenerateQuoteDialog *)> &prepare)
    {
        for (const bool dark : {false, true}) {
            oz::test::PlatformLookScope look(dark);
            auto *page = new QWidget;
            show(page);
            // Dialogs already in the tree are noted first, so that the search below picks the one
            // just opened and not one left from the pass before.
            const QList<GenerateQuoteDialog *> before = navigator.findChildren<GenerateQuoteDialog *>();
            (void)showGenerateQuoteDialog(page);
            GenerateQuoteDialog *dialog = nullptr;
            ASSERT_TRUE(oz::test::waitUntil([&] {
                for (GenerateQuoteDialog *shown : navigator.findChildren<GenerateQuoteDialog *>())
                    if (!before.contains(shown))
                        dialog = shown;
                return dialog != nullptr;
            }, 5000));
            prepare(dialog);
            settle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/generate_quote_" + name + (dark ? "_dark" : "_light")).isEmpty());
            // Two pops: the dialog lies over the page that was shown for it.
            navigator.pop();
            navigator.pop();
            settle();
        }
    }
};

TEST_F(QuoteSnapshotsTest, ANewQuoteAndAStoredOneWithGeneratedRows)
{
    shootEditor(std::nullopt, "new");
    shootEditor(QString("q1"), "generated");
}

TEST_F(QuoteSnapshotsTest, TheGenerateDialogLoadingWithTasksAndWithoutAClient)
{
    // Returns a prepare step that holds its own copies of id and client, because it runs after
    // this call has ended. The project is picked once the dialog has loaded, and the step then
    // waits for its tasks so the picture does not catch them missing.
    const auto pick = [](const QString &id, std::optional<QString> client) {
        return [id, client](GenerateQuoteDialog *dialog) {
            ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->loaded(); }, 5000));
            dialog->pickProject({.id = id, .name = id == "wp1" ? "Mall fit-out" : "Kiosk", .clientId = client,
                                 .clientName = client ? std::optional<QString>("Gulf Print Co") : std::nullopt,
                                 .uncovered = 3, .withoutProduct = id == "wp1" ? 1 : 0});
            ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->tasks().has_value(); }, 5000));
        };
    };
    shootDialog("tasks", pick("wp1", QString("c1")));
    shootDialog("no_client", pick("wp2", std::nullopt));
    // Held last: the two shots above wait for a loaded dialog, while this one is meant to show it
    // still waiting for its projects.
    books.hold("autoQuotes.projects");
    shootDialog("loading", [](GenerateQuoteDialog *) {});
}

TEST_F(QuoteSnapshotsTest, TheGridScrollsSidewaysOnAPhone)
{
    QuoteEditorScreen *editor = openQuote(QString("q1"), 390);
    AcWideGrid *wide = editor->lineGrid();
    ASSERT_NE(wide, nullptr);
    // The grid is brought into view first, otherwise the picture could show just the upper part of
    // the phone page.
    editor->findChild<QScrollArea *>("quoteEditorScroll")->ensureWidgetVisible(wide);
    settle();
    EXPECT_TRUE(wide->scrolls());
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/quote_editor_phone_390").isEmpty());
}

} // namespace
} // namespace oz::accounting
