/*
 * Checks the page of a single quote: its lines with their pricing badges and menus, the banners,
 * the notes, the price breakdown and deletion. Each page test scripts `quotes.load` with a bundle,
 * opens the view and looks its widgets up by object name, so renaming a widget in the page breaks
 * these lookups. Line tasks come in a separate request, and tests whose badges depend on them wait
 * for that provider as well. The breakdown test builds its line directly and needs no server
 * answer.
 */
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/screens/quotes/quote_breakdown.h"
#include "accounting/src/ui/screens/quotes/quote_lines_panel.h"
#include "tests/app/accounting/ui/screens/quotes/quotes_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace oz::accounting {
namespace {

using quotes_test::bundleJson;
using quotes_test::quoteDay;
using quotes_test::quoteRow;
using quotes_test::quotesJson;
using quotes_test::storedLine;

// A line as generation leaves it. The net is 2 × 45'000 = 90'000, so the fixed quantity, price and
// amount agree; a caller that changes one of them has to set the others itself.
QJsonObject generatedLine(const QString &id, const QString &description, bool review, const QString &source)
{
    QJsonObject line = storedLine(id, description, 2, 45'000);
    line["saleProductId"] = "sp-" + id;
    line["priceSource"] = source;
    line["needsReview"] = review;
    line["generated"] = true;
    line["netMinor"] = 90'000;
    return line;
}

class QuoteViewTest : public quotes_test::QuotesFixture
{
protected:
    // Gathers the text of the labels below `row`, so a test can ask whether a figure is shown
    // without knowing which label holds it.
    [[nodiscard]] static QStringList textsOf(QWidget *row)
    {
        QStringList texts;
        for (const QLabel *label : row->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

    // Opens the quote afresh for each theme, so it shows whatever `quotes.load` answers at that
    // moment. The page is popped again, which leaves the caller's own view in place beneath.
    void shoot(const QString &id, const QString &name, int width = 1280)
    {
        for (const bool dark : {false, true}) {
            oz::test::PlatformLookScope look(dark);
            openView(id, width);
            EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/quote_view_" + name + (dark ? "_dark" : "_light")).isEmpty());
            navigator.pop();
            settle();
            // Narrow widths get the light picture alone: the loop starts with light and stops here
            // before dark.
            if (width < 700)
                break;
        }
    }
};

TEST_F(QuoteViewTest, AQuoteWithoutGeneratedLinesShowsNoPricingAndAsksForNoTasks)
{
    // The heading has quantity 0 but still carries a price of 12'000. Neither "0" nor "120.00" may
    // appear, so the test shows that the figures are hidden and not merely absent from the data.
    QJsonObject heading = storedLine("l1", "Installation on site", 0, 12'000);
    QJsonObject priced = storedLine("l2", "Banner", 3, 10'000);
    priced["netMinor"] = 30'000;
    books.answer("quotes.load", bundleJson(quoteRow("q1", "Q-1"), {heading, priced}));
    QuoteViewScreen *view = openView("q1");
    const QList<QWidget *> rows = view->findChildren<QWidget *>("quoteLine");
    ASSERT_EQ(rows.size(), 2);
    const QStringList headingTexts = textsOf(rows[0]);
    EXPECT_FALSE(headingTexts.contains("120.00"));
    EXPECT_FALSE(headingTexts.contains("0"));
    EXPECT_TRUE(textsOf(rows[1]).contains("100.00"));
    EXPECT_TRUE(textsOf(rows[1]).contains("300.00"));
    EXPECT_EQ(view->findChildren<QWidget *>("pricing").size(), 0);
    // With no generated line the page must not even send the request for tasks, besides showing no
    // pricing.
    EXPECT_EQ(books.sent("autoQuotes.lineTasks"), 0);
    EXPECT_FALSE(view->findChild<AcBanner *>("supersededBanner"));
}

TEST_F(QuoteViewTest, AtDesktopSizeNoHeadingFigureOrBadgeOfTheLinesIsCut)
{
    QJsonObject poster = generatedLine("l1", "Lobby Poster", false, "option");
    // Long figures on purpose: 12'345'600 and 98'765'400 minor units, with a discount that has a
    // decimal, press hardest on the column widths.
    poster["unitPriceMinor"] = 12'345'600;
    poster["netMinor"] = 98'765'400;
    poster["discountPercent"] = 12.5;
    const QJsonArray lines{poster, generatedLine("l2", "Window vinyl", true, "base")};
    books.answer("quotes.load", bundleJson(quoteRow("q1", "Q-1"), lines));
    books.answer("autoQuotes.lineTasks", R"([{"lineId":"l1","taskIds":[5],"changed":true}])");
    QuoteViewScreen *view = openView("q1");
    // The changed-task badge depends on this second answer. Measuring before it arrives would
    // check a different badge.
    ASSERT_TRUE(oz::test::waitUntil([&] { return container.read(quoteLineTasksProvider("q1")).value() != nullptr; }, 5000));
    settle();
    // The widths below mean something only at this window size, so the test stops if the fixture
    // opened another one.
    ASSERT_EQ(navigator.size(), QSize(1280, 720));
    QStringList shown;
    for (const char *name : {"quoteLinesHeading", "quantity", "unitPrice", "discount", "taxCode", "amount"})
        for (const QLabel *label : view->findChildren<QLabel *>(QString::fromLatin1(name))) {
            shown << label->text();
            // A label cuts its text without any sign in text(), so the drawn width of the text is
            // compared with the room the label really has.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << label->text().toStdString();
        }
    // Guards the loop above, which would pass without checking anything if the names matched no
    // label.
    EXPECT_TRUE(shown.contains("AMOUNT"));
    const QList<QWidget *> badges = view->findChildren<QWidget *>("pricingBadge");
    ASSERT_EQ(badges.size(), 2);
    // A badge narrower than its size hint has been squeezed by the layout and may lose part of its
    // label.
    for (const QWidget *badge : badges)
        EXPECT_GE(badge->width(), badge->sizeHint().width()) << static_cast<const AcBadge *>(badge)->look().label.toStdString();
}

TEST_F(QuoteViewTest, GeneratedLinesShowOneBadgeAndTheirMenuUntilInvoiced)
{
    // The lines step down the order in which badges win: l1 has a changed task and a review, l2 a
    // review and a source, l3 a source alone, and l4 is a plain line. Each generated line shows
    // the strongest reason it has.
    const QJsonArray lines{generatedLine("l1", "Fascia sign", true, "base"), generatedLine("l2", "Window vinyl", true, "option"),
                           generatedLine("l3", "Pylon", false, "option"), storedLine("l4", "Delivery", 1, 5'000)};
    books.answer("quotes.load", bundleJson(quoteRow("q1", "Q-1"), lines));
    books.answer("autoQuotes.lineTasks", R"([{"lineId":"l1","taskIds":[5],"changed":true},{"lineId":"l2","taskIds":[6],"changed":false}])");
    books.answer("autoQuotes.refreshLine", "null");
    QuoteViewScreen *view = openView("q1");
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent("autoQuotes.lineTasks") == 1; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return container.read(quoteLineTasksProvider("q1")).value() != nullptr; }, 5000));
    settle();
    const QList<QWidget *> pricing = view->findChildren<QWidget *>("pricing");
    // Four and not three: once one line is generated, the plain line gets a pricing cell and a
    // menu too, with no badge in the cell.
    ASSERT_EQ(pricing.size(), 4);
    const auto badge = [&](int row) {
        // AcBadge declares no meta-object of its own: found by name.
        const auto *shown = static_cast<const AcBadge *>(pricing[row]->findChild<QWidget *>("pricingBadge"));
        return shown ? shown->look().label : QString();
    };
    EXPECT_EQ(badge(0), "Task changed since quoted"); // over its review
    EXPECT_EQ(badge(1), "Needs review");              // over its source
    EXPECT_FALSE(badge(2).isEmpty());
    EXPECT_EQ(badge(3), "");
    EXPECT_EQ(view->findChildren<QWidget *>("lineMenu").size(), 4);

    const QuoteBundle bundle = *container.read(quoteProvider("q1")).value();
    const QHash<QString, LineTasks> tasks = *container.read(quoteLineTasksProvider("q1")).value();
    // The counts overlap. l1 and l2 need review, and l1 is counted again for its changed task,
    // although its badge names the task alone.
    EXPECT_EQ(quoteLinesSubtitle(bundle, tasks), "4 lines · 2 to review · 1 with changed task");

    shoot("q1", "generated");
    shoot("q1", "generated_phone", 390);

    // An invoice takes the line menus away even when it is voided, and the link to that invoice
    // stays on the page.
    QJsonObject invoiced = quoteRow("q2", "Q-2");
    invoiced["invoiceDocumentId"] = "inv";
    books.answer("quotes.load", bundleJson(invoiced, lines,
                                           quotes_test::documentJson(documents_test::document("inv", DocumentKind::invoice,
                                                                                              DocumentStatus::voided))));
    QuoteViewScreen *again = openView("q2");
    EXPECT_EQ(again->findChildren<QWidget *>("lineMenu").size(), 0);
    EXPECT_TRUE(again->findChild<RoleButton *>("viewInvoice"));
}

TEST_F(QuoteViewTest, TheBreakdownReadsOnlyWhatTheServerSent)
{
    QuoteLine line;
    line.description = "Fascia sign";
    // Fields missing here, such as the area or the multiplier, give no row. The 250 minor units
    // are shown as 2.50 with the source of the rate beside it.
    line.breakdown = tk::Json::parse(R"({"rateMinor":250,"rateSource":"base","roundedMinor":250})");
    const Money money(QStringLiteral("AED"), 2);
    EXPECT_EQ(quoteBreakdownRows(line, money), (std::vector<QuoteBreakdownRow>{{"Rate", "AED 2.50 (base rate)"},
                                                                               {"Unit price", "AED 2.50"}}));
    // Now the rate and the rounded price are missing, and those two rows stay with a dash. The raw
    // 1234.5 minor units, 12.345 in dirhams, read 12.35 after rounding.
    line.breakdown = tk::Json::parse(R"({"areaM2":3,"multiplier":1.5,"rawMinor":1234.5,"minApplied":true,"needsReview":true})");
    // An overridden line gets a last row, "Quoted at", taken from the line's own price: 9'900
    // gives 99.00. The rows above it still come from the breakdown.
    line.priceSource = LinePriceSource::overridden;
    line.unitPriceMinor = 9'900;
    EXPECT_EQ(quoteBreakdownRows(line, money),
              (std::vector<QuoteBreakdownRow>{{"Area", "3 m²"},
                                              {"Rate", "–"},
                                              {"Small-area multiplier", "× 1.5"},
                                              {"Calculated", "AED 12.35"},
                                              {"Unit price", "–"},
                                              {"Minimum charge", "applied"},
                                              {"Quoted at", "AED 99.00"}}));
    // The flag is read from the breakdown itself; the line's own fields were not given one in this
    // test.
    EXPECT_TRUE(breakdownNeedsReview(line));

    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope look(dark);
        auto *page = new QWidget;
        show(page);
        settle();
        (void)showQuoteBreakdown(page, line, money);
        // The dialog is looked for in the navigator's overlay, not under the page that asked for
        // it, and it may take a moment to appear.
        ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<QuoteBreakdownDialog *>() != nullptr; }, 2000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, QString("accounting/quote_breakdown_") + (dark ? "dark" : "light")).isEmpty());
        EXPECT_TRUE(navigator.overlay()->findChild<RoleButton *>("closeBreakdown"));
        navigator.pop(); // the dialog
        settle();
        navigator.pop();
        settle();
    }
}

TEST_F(QuoteViewTest, ASupersededQuoteShowsOnlyItsBannerAndOpensTheLatestInItsPlace)
{
    // This quote is both past its expiry day and replaced by q2, so it shows which banner wins:
    // the superseded one, with no second banner for the expiry.
    QJsonObject old = quoteRow("q1", "Q-1");
    old["expiryDate"] = quoteDay(today().addDays(-2));
    old["supersededById"] = "q2";
    books.answer("quotes.load", bundleJson(old, {storedLine("l1", "Banner", 1, 10'000)}));
    QuoteViewScreen *view = openView("q1");
    EXPECT_TRUE(view->findChild<AcBanner *>("supersededBanner"));
    EXPECT_FALSE(view->findChild<AcBanner *>("expiredBanner"));
    shoot("q1", "superseded");

    // The same expiry date without a successor. quoteRow leaves `supersededById` out, and now the
    // expired banner appears.
    QJsonObject expired = quoteRow("q3", "Q-3");
    expired["expiryDate"] = quoteDay(today().addDays(-2));
    expired["notes"] = "Prices hold for 30 days.";
    // Replaces the bundle scripted for q1, so it must come after the pictures of the superseded
    // quote, which load their page again.
    books.answer("quotes.load", bundleJson(expired, {storedLine("l1", "Banner", 1, 10'000)}));
    view = openView("q3");
    EXPECT_TRUE(view->findChild<AcBanner *>("expiredBanner"));
    shoot("q3", "expired");
}

TEST_F(QuoteViewTest, NotesAndTermsShowAsTypedNeverAsMarkup)
{
    QJsonObject quote = quoteRow("q1", "Q-1");
    quote["notes"] = "<b>Rush</b> & <i>fragile</i>";
    quote["terms"] = "50% on order <br> rest on delivery";
    books.answer("quotes.load", bundleJson(quote, {storedLine("l1", "Banner", 1, 10'000)}));
    QuoteViewScreen *view = openView("q1");
    for (const auto &[name, typed] : {std::pair{"quoteNotes", "<b>Rush</b> & <i>fragile</i>"},
                                      std::pair{"quoteTerms", "50% on order <br> rest on delivery"}}) {
        const auto *label = view->findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_TRUE(label) << name;
        // The text alone proves little, since a QLabel returns the markup it was given even when
        // it draws it as rich text. The format check below is what shows that the tags appear as
        // typed.
        EXPECT_EQ(label->text(), typed);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
}

TEST_F(QuoteViewTest, DeletingFromThePageClosesIt)
{
    books.answer("quotes.load", bundleJson(quoteRow("q1", "Q-1"), {}));
    books.answer("quotes.delete", "null");
    QuoteViewScreen *view = openView("q1");
    // Taken with the view already open, so closing it must leave the section exactly one page
    // shallower.
    const int depth = section->depth();
    auto *more = view->findChild<AcMenuButton *>("quoteMore");
    ASSERT_TRUE(more);
    const auto entry = std::find_if(more->items().begin(), more->items().end(),
                                    [](const AcMenuItem &item) { return item.label == "Delete quote…"; });
    ASSERT_NE(entry, more->items().end());
    // Calls the entry's handler directly instead of opening the menu. Nothing is deleted yet: the
    // handler first brings up a question.
    entry->onChosen();
    ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<ModalShell *>() != nullptr; }, 2000));
    // The confirm button is clicked with the mouse, so the answer takes the same way as a user's.
    // The toast and the closing of the page both follow later and are waited for separately.
    QTest::mouseClick(navigator.overlay()->findChild<ModalShell *>()->findChild<RoleButton *>("confirmButton"), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([this] { return toastText() == "Q-1 deleted"; }, 5000)) << toastText().toStdString();
    EXPECT_TRUE(oz::test::waitUntil([&] { return section->depth() == depth - 1; }, 5000));
}

} // namespace
} // namespace oz::accounting
