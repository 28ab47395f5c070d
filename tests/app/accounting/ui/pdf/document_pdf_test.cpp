// The PDF of a document as the poppler tools read it back: its text, its fonts, its pages, its
// title and its QR code.
#include "accounting/src/ui/pdf/document_page.h"
#include "accounting/src/ui/pdf/document_pdf.h"
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/zatca_payload.h"
#include "document_samples.h"
#include "poppler_tools.h"

// The reader's text in UTF-8, the form its next release keeps alone.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::accounting {
namespace {

using namespace test;

// The PDF's words joined by single spaces: what it says, whatever lines it broke into.
QString textOf(const DocumentPage &page)
{
    // Joined like this, a label and its amount can be searched as one phrase, such as "Subtotal
    // 2,400.00", although they stand in separate cells.
    return pdfWords(buildDocumentPdf(page)).join(QLatin1Char(' '));
}

// What zxing-cpp reads as a QR code on the first page at 200 dpi; empty when none.
QString qrCodeOn(const QByteArray &pdf)
{
    const std::vector<QImage> pages = pdfPageImages(pdf, 200);
    if (pages.empty())
        return {};
    // The Lum format reads one byte per pixel, which is what Grayscale8 stores. The view only
    // points into this image, so the image must live until the code has been read.
    const QImage grey = pages.front().convertToFormat(QImage::Format_Grayscale8);
    // QImage pads each row to a multiple of four bytes, so the row length is passed along: a row
    // of 1654 pixels takes 1656 bytes, and assuming 1654 would shear the picture.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

// The consultation is 1.5 x 200.00 = 300.00 at 0%, which leaves 2,100.00 of the 2,400.00 subtotal
// at 5%: 105.00 of tax and a total of 2,505.00. A row per line instead of per rate would split the
// 105.00.
TEST(DocumentPdf, TaxByRateSharesOneRowPerRateAndSkipsZeroTax)
{
    const QString text = textOf(pageOf(invoiceBundle(), QStringLiteral("ae")));
    EXPECT_EQ(text.count(QStringLiteral("VAT 5% 105.00")), 1) << qPrintable(text);
    // The zero rate still shows in the line's own VAT % cell, but there it reads "0% 0.00", so
    // this phrase would match only a tax row.
    EXPECT_FALSE(text.contains(QStringLiteral("VAT 0%")));
    EXPECT_TRUE(text.contains(QStringLiteral("Subtotal 2,400.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total AED 2,505.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("DESCRIPTION QTY UNIT PRICE VAT % VAT AMOUNT")));
    EXPECT_TRUE(text.contains(QStringLiteral("3 Design consultation 1.5 200.00 0% 0.00 300.00")));
}

TEST(DocumentPdf, ReverseChargeIsLeftOutOfABillAndStatedOnAnInvoice)
{
    const QString statement = QStringLiteral("Reverse charge: the recipient is required to account for VAT on this supply.");
    for (const DocumentKind kind : {DocumentKind::bill, DocumentKind::invoice}) {
        SCOPED_TRACE(label(kind).data());
        DocumentBundle bundle = invoiceBundle(kind);
        // Replaces the sample's lines, so the 50.00 of tax can come only from the reverse-charged
        // line: 5% of 1,000.00.
        bundle.lines = {lineOf(QStringLiteral("Design service from abroad"), 1, 100000, QStringLiteral("rc5"), 5000)};
        const QString text = textOf(pageOf(bundle, QStringLiteral("ae")));
        const bool sales = kind == DocumentKind::invoice;
        // The tax row and the statement go together: both on the invoice, neither on the bill.
        EXPECT_EQ(text.contains(QStringLiteral("VAT 5% 50.00")), sales) << qPrintable(text);
        EXPECT_EQ(text.contains(statement), sales);
    }
}

TEST(DocumentPdf, PaymentRowsOnlyWhereADocumentTakesPayments)
{
    const struct {
        DocumentKind kind;
        DocumentStatus status;
        const char *paidRow; // empty: neither row
    } cases[] = {
        {DocumentKind::invoice, DocumentStatus::partiallyPaid, "Amount paid -400.00 Balance due 2,105.00"},
        {DocumentKind::creditNote, DocumentStatus::partiallyPaid, "Applied / refunded -400.00 Balance due 2,105.00"},
        {DocumentKind::receipt, DocumentStatus::paid, ""},
        {DocumentKind::expense, DocumentStatus::paid, ""},
        {DocumentKind::invoice, DocumentStatus::voided, ""},
    };
    for (const auto &sample : cases) {
        SCOPED_TRACE(std::string(label(sample.kind).data()) + " " + label(sample.status).data());
        DocumentBundle bundle = invoiceBundle(sample.kind, sample.status);
        // Every case has the same 400.00 paid, so where the rows are missing it is because of the
        // kind or status and not because nothing was paid. Where they show, the balance is
        // 2,505.00 - 400.00 = 2,105.00.
        bundle.document.paidMinor = 40000;
        const QString text = textOf(pageOf(bundle, QStringLiteral("ae")));
        if (*sample.paidRow) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(sample.paidRow))) << qPrintable(text);
        } else {
            // Each label is looked for by itself, so that a single row left behind fails too.
            EXPECT_FALSE(text.contains(QStringLiteral("Amount paid")));
            EXPECT_FALSE(text.contains(QStringLiteral("Applied / refunded")));
            EXPECT_FALSE(text.contains(QStringLiteral("Balance due")));
        }
    }
}

// The page count is part of each phrase, which ties the text to the footer; the company's name
// alone could also match elsewhere on the page.
TEST(DocumentPdf, TheFooterIsTheInvoiceFooterOnSalesAndTheCompanyOnABill)
{
    EXPECT_TRUE(textOf(pageOf(invoiceBundle())).contains(QStringLiteral("Thank you for your business Page 1 of 1")));
    EXPECT_TRUE(textOf(pageOf(invoiceBundle(DocumentKind::bill))).contains(QStringLiteral("Northwind Signs LLC Page 1 of 1")));
}

TEST(DocumentPdf, AHundredLinesRunOverPagesEachCountedOfAll)
{
    DocumentBundle bundle = invoiceBundle();
    bundle.lines.clear();
    for (int index = 1; index <= 100; ++index)
        bundle.lines.push_back(lineOf(QStringLiteral("Printed panel %1").arg(index), 1, 1000, QStringLiteral("std5"), 50));
    const QByteArray pdf = buildDocumentPdf(pageOf(bundle));
    const int pages = pdfInfo(pdf, QStringLiteral("Pages")).toInt();
    // Stops here if everything fits on one page, as the checks below would then prove nothing
    // about page breaks. An unreadable page count becomes 0 and stops here as well.
    ASSERT_GT(pages, 1);
    // With single spaces between words, the search below can put a space on both sides of a name,
    // so "Printed panel 1" is not also counted in "Printed panel 10" or "Printed panel 100".
    const QString text = pdfWords(pdf).join(QLatin1Char(' '));
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages))) << page;
    EXPECT_FALSE(text.contains(QStringLiteral("Page %1 of").arg(pages + 1)));
    // Every line is there once, and the table's header stands on every page the table runs
    // over; what follows the table (the totals) may stand alone on the last.
    for (int index = 1; index <= 100; ++index)
        EXPECT_EQ(text.count(QStringLiteral(" Printed panel %1 ").arg(index)), 1) << index;
    // The PDF's text does not say which page a line stands on, so the page is laid out again with
    // the books' theme and its items are examined. The equal page count checks that this layout
    // agrees with the PDF.
    const PrintDocument laidOut = pageOf(bundle).layOut(booksPdfTheme());
    ASSERT_EQ(int(laidOut.pages.size()), pages);
    int pagesWithLines = 0;
    for (const PrintPage &page : laidOut.pages) {
        // An item may be something other than text; get_if then gives null and the item is passed
        // over.
        const bool hasLines = std::ranges::any_of(page.items, [](const PrintItem &item) {
            const auto *run = std::get_if<PrintText>(&item);
            return run && run->text.startsWith(QStringLiteral("Printed panel"));
        });
        pagesWithLines += hasLines ? 1 : 0;
    }
    // Only one page, the last, may be without lines; a gap earlier in the table would lower the
    // count further.
    EXPECT_GE(pagesWithLines, pages - 1);
    EXPECT_EQ(text.count(QStringLiteral("DESCRIPTION QTY")), pagesWithLines);
}

TEST(DocumentPdf, EmbedsBothFacesAndTheArabicFallbackForArabicText)
{
    const QStringList latin = pdfFonts(buildDocumentPdf(pageOf(invoiceBundle())));
    // Exactly two fonts also means that the Arabic fallback is not embedded when no text needs it.
    ASSERT_EQ(latin.size(), 2) << qPrintable(latin.join('\n'));
    // Filters by part of the line, since an embedded subset's name usually has a prefix before the
    // face's name.
    EXPECT_TRUE(latin.filter(QStringLiteral("PlusJakartaSans-Medium")).size() == 1) << qPrintable(latin.join('\n'));
    EXPECT_TRUE(latin.filter(QStringLiteral("PlusJakartaSans-SemiBold")).size() == 1);
    // On a line with too few columns value() gives an empty string, so the check fails instead of
    // reading past the end.
    for (const QString &font : latin) // name, type (2 words), encoding, then "emb"
        EXPECT_EQ(font.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(4), "yes") << qPrintable(font);

    DocumentBundle arabic = invoiceBundle();
    // Only the contact's name changes from the sample above, so the additional font comes from
    // these letters.
    arabic.contact->name = QStringLiteral("مؤسسة الوردة");
    const QByteArray pdf = buildDocumentPdf(pageOf(arabic));
    EXPECT_FALSE(pdfFonts(pdf).filter(QStringLiteral("NotoSansArabic")).isEmpty()) << qPrintable(pdfFonts(pdf).join('\n'));
    EXPECT_TRUE(pdfReadingText(pdf).contains(QStringLiteral("مؤسسة الوردة"))) << qPrintable(pdfReadingText(pdf));
}

TEST(DocumentPdf, ADraftIsTitledDraftWithTheNumberDraftAndNoQrCode)
{
    // This is the same sample page that carries a QR code once posted, so it is the draft state
    // that keeps the code off.
    DocumentBundle bundle = invoiceBundle(DocumentKind::invoice, DocumentStatus::draft);
    bundle.document.number.reset();
    const QByteArray pdf = buildDocumentPdf(pageOf(bundle));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), "Draft");
    const QString text = pdfWords(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("NUMBER DRAFT"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("ZATCA")));
    EXPECT_TRUE(qrCodeOn(pdf).isEmpty());

    // The counterpart: with a number, the title is that number.
    EXPECT_EQ(pdfInfo(buildDocumentPdf(pageOf(invoiceBundle())), QStringLiteral("Title")), "INV-0042");
}

TEST(DocumentPdf, APostedSaudiInvoiceCarriesItsZatcaCodeAndOthersNone)
{
    const DocumentPage posted = pageOf(invoiceBundle());
    const QByteArray pdf = buildDocumentPdf(posted);
    // The expected text is computed from the very document and settings that were printed, and the
    // code read from the rendered page must match it exactly.
    EXPECT_EQ(qrCodeOn(pdf), zatcaPayloadFor(posted.bundle.document, posted.settings).value_or(QString()));
    EXPECT_TRUE(pdfWords(pdf).join(' ').contains(QStringLiteral("ZATCA e-invoice QR")));

    // Each of these changes one thing from the posted invoice, first the kind and then the
    // country, and either is enough to leave the code out.
    EXPECT_TRUE(qrCodeOn(buildDocumentPdf(pageOf(invoiceBundle(DocumentKind::bill)))).isEmpty());
    EXPECT_TRUE(qrCodeOn(buildDocumentPdf(pageOf(invoiceBundle(), QStringLiteral("ae")))).isEmpty());
}

TEST(DocumentPdf, TheFactsOfAProjectAndAPaymentAccountJoinTheFrame)
{
    DocumentPage page = pageOf(invoiceBundle(DocumentKind::expense, DocumentStatus::paid), QStringLiteral("ae"));
    page.projectCode = QStringLiteral("PRJ-7");
    page.paymentAccountName = QStringLiteral("Main bank");
    const QString expense = textOf(page);
    // One phrase across three facts checks their order as well as their values.
    EXPECT_TRUE(expense.contains(QStringLiteral("PROJECT PRJ-7 PAID FROM Main bank CURRENCY AED"))) << qPrintable(expense);
    EXPECT_TRUE(expense.contains(QStringLiteral("SUPPLIER REF. PO-7781")));
    // Only the kind changes, so the same account must now appear under the receipt's label.
    page.bundle.document.kind = DocumentKind::receipt;
    EXPECT_TRUE(textOf(page).contains(QStringLiteral("RECEIVED INTO Main bank")));
}

} // namespace
} // namespace oz::accounting
