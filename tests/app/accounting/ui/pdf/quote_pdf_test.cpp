// The quotation PDF as the poppler tools read it back: its columns, its numbering of priced
// lines, its facts, its footer and its logo.
#include "accounting/src/ui/pdf/quote_pdf.h"
#include "document_samples.h"
#include "poppler_tools.h"
#include "tests/support/snapshot.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using namespace test;

// Amounts are in minor units. A quantity of 1 at 10000 with 10 % off gives a net of 10000 × 90 /
// 100 = 9000.
QuoteLine quoteLineOf(const QString &description, double quantity, qint64 price, double discount = 0)
{
    QuoteLine line;
    line.id = description;
    line.description = description;
    line.quantity = quantity;
    line.unit = QStringLiteral("pcs");
    line.unitPriceMinor = price;
    line.discountPercent = discount;
    line.taxCodeId = QStringLiteral("std5");
    line.netMinor = qint64(quantity * double(price) * (100 - discount) / 100);
    // A twentieth is the 5 % of the std5 code set above, so a net of 9000 carries 450. Integer
    // division drops any remainder.
    line.taxMinor = line.netMinor / 20;
    return line;
}

// The totals are fixed at 250000 + 12500 = 262500 whatever lines are passed, so tests on this page
// should look at line texts, not at sums that match the lines. Expiry date, reference, notes and
// logo stay unset for the tests to fill in.
QuotePage quotePageOf(std::vector<QuoteLine> lines)
{
    QuotePage page;
    page.settings = settingsOf(QStringLiteral("ae"));
    page.taxCodes = sampleTaxCodes();
    page.bundle.quote.id = QStringLiteral("q1");
    page.bundle.quote.number = QStringLiteral("Q-1");
    page.bundle.quote.date = QDateTime(QDate(2026, 3, 2), QTime());
    page.bundle.quote.subtotalMinor = 250'000;
    page.bundle.quote.taxMinor = 12'500;
    page.bundle.quote.totalMinor = 262'500;
    page.bundle.lines = std::move(lines);
    return page;
}

// Joining the words with single blanks lets an expected text run across cells and line breaks, in
// the order in which the page draws them.
QString quoteTextOf(const QuotePage &page)
{
    return pdfWords(buildQuotePdf(page)).join(QLatin1Char(' '));
}

TEST(QuotePdf, ColumnsGrowADiscountOnlyWhenALineHasOne)
{
    QuotePage plain = quotePageOf({quoteLineOf(QStringLiteral("Banner"), 2, 50'000)});
    const QString text = quoteTextOf(plain);
    EXPECT_TRUE(text.contains(QStringLiteral("# DESCRIPTION QTY UNIT PRICE VAT % AMOUNT"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("DISC %")));
    EXPECT_TRUE(text.contains(QStringLiteral("QUOTATION")));
    // Either spelling is accepted, so the test does not depend on whether the label is drawn in
    // capitals.
    EXPECT_TRUE(text.contains(QStringLiteral("Prepared for")) || text.contains(QStringLiteral("PREPARED FOR")));

    // One discounted line among two is enough to bring the column in for the whole table.
    QuotePage discounted = quotePageOf({quoteLineOf(QStringLiteral("Banner"), 2, 50'000), quoteLineOf(QStringLiteral("Vinyl"), 1, 10'000, 10)});
    const QString withDiscount = quoteTextOf(discounted);
    EXPECT_TRUE(withDiscount.contains(QStringLiteral("UNIT PRICE DISC % VAT % AMOUNT"))) << withDiscount.toStdString();
    EXPECT_TRUE(withDiscount.contains(QStringLiteral("10%"))) << withDiscount.toStdString();
}

TEST(QuotePdf, TextLinesGoUnnumberedAndTheCountGoesOn)
{
    // With neither quantity nor price this line counts as text, although it still has a unit and a
    // tax code from the helper.
    QuoteLine heading = quoteLineOf(QStringLiteral("Shopfront"), 0, 0);
    QuoteLine unnamed = quoteLineOf(QString(), 1, 30'000);
    // Without a description the line has to find its name through the product id, which is why the
    // product is put into the page under that same id below.
    unnamed.description.reset();
    unnamed.productId = QStringLiteral("p1");
    QuotePage page = quotePageOf({quoteLineOf(QStringLiteral("Banner"), 2, 50'000), heading, unnamed});
    Product product;
    product.id = QStringLiteral("p1");
    product.name = QStringLiteral("Installation");
    page.products.insert(product.id, product);
    const QString text = quoteTextOf(page);
    // The words run through number, description, quantity, unit and unit price, where 50000 minor
    // units print as 500.00.
    EXPECT_TRUE(text.contains(QStringLiteral("1 Banner 2 pcs 500.00"))) << text.toStdString();
    // "Shopfront" is followed directly by the next line's number, so it prints no quantity, unit
    // or price. That number is 2 although the line is the third, because the text line is not
    // counted.
    EXPECT_TRUE(text.contains(QStringLiteral("Shopfront 2 Installation 1 pcs 300.00"))) << text.toStdString();
}

TEST(QuotePdf, FactsLeaveOutWhatIsNotSetAndTheFooterIsTheInvoiceFooter)
{
    QuotePage page = quotePageOf({quoteLineOf(QStringLiteral("Banner"), 1, 10'000)});
    QString text = quoteTextOf(page);
    // The labels themselves must be gone, not just their values.
    EXPECT_FALSE(text.contains(QStringLiteral("VALID UNTIL")));
    EXPECT_FALSE(text.contains(QStringLiteral("REFERENCE")));
    EXPECT_TRUE(text.contains(QStringLiteral("Thank you for your business")));
    // The expected 01/04/2026 has the day first: it is the 1st of April.
    page.bundle.quote.expiryDate = QDateTime(QDate(2026, 4, 1), QTime());
    page.bundle.quote.reference = QStringLiteral("PO 7");
    // Emptied so that the second text shows the footer comes from this setting and is not fixed
    // wording.
    page.settings.invoiceFooter.clear();
    text = quoteTextOf(page);
    EXPECT_TRUE(text.contains(QStringLiteral("VALID UNTIL 01/04/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("REFERENCE PO 7"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Thank you for your business")));
    EXPECT_TRUE(pdfWords(buildQuotePdf(page)).front().startsWith(QStringLiteral("Northwind"))); // no logo: the company first
}

TEST(QuotePdf, TheLogoStandsFirstAtItsOwnSize)
{
    // The square image is put into a box of 60 × 30 below, so a logo stretched to fill the box
    // would differ from one that keeps its shape.
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    square.save(&buffer, "PNG");
    QuotePage page = quotePageOf({quoteLineOf(QStringLiteral("Banner"), 2, 50'000), quoteLineOf(QStringLiteral("Vinyl"), 1, 10'000, 10)});
    page.bundle.quote.notes = QStringLiteral("Installed on site.");
    page.bundle.quote.terms = QStringLiteral("50% on order.");
    // The bytes are the PNG encoded in memory above, so the test needs no image file. Width and
    // height describe the box on the page, not the 40 × 40 pixels of the picture.
    page.logo = CompanyLogo{.bytes = png, .mimeType = QStringLiteral("image/png"), .width = 60, .height = 30};
    const std::vector<QImage> pages = pdfPageImages(buildQuotePdf(page), 100);
    // A fatal check, because the search below reads pages[0].
    ASSERT_EQ(pages.size(), 1U);
    // Inside the margin at the top left, where the 60 × 30 box holds a 30 × 30 red square.
    bool red = false;
    // At 100 dpi, 200 pixels are two inches from the top and left edges. Both loops stop at the
    // first red pixel.
    for (int y = 0; y < 200 && !red; ++y)
        for (int x = 0; x < 200 && !red; ++x)
        {
            const QColor pixel = pages[0].pixelColor(x, y);
            // The limits leave room for colours that shift a little when the logo is scaled and
            // the page is rendered.
            red = pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
        }
    EXPECT_TRUE(red);
    // The snapshot is taken of a widget, so the rendered page is shown in a label, scaled to a
    // height of 700 pixels.
    QLabel picture;
    picture.setPixmap(QPixmap::fromImage(pages.front().scaledToHeight(700, Qt::SmoothTransformation)));
    picture.adjustSize();
    EXPECT_FALSE(oz::test::snapshot(&picture, QStringLiteral("accounting/pdf_quote")).isEmpty());
}

} // namespace
} // namespace oz::accounting
