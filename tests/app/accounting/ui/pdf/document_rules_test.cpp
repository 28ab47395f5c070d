// The small rules the paper and the PDF share: headings, the tax by rate, the reverse-charge
// test, the ZATCA payload, the status mark, the footer and the tax-number reminder.
#include "accounting/src/domain/zatca_qr.h"
#include "accounting/src/ui/pdf/document_heading.h"
#include "accounting/src/ui/pdf/document_paper.h"
#include "accounting/src/ui/pdf/document_tax_summary.h"
#include "accounting/src/ui/pdf/zatca_payload.h"
#include "document_samples.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using namespace test;

// The same kind is tried under several regimes, so a row fails if the heading looks only at the
// kind. An invoice reads "Tax Invoice" for "sa", "VAT Invoice" for "gb" and "Invoice" for
// "generic". A credit note gains "Tax" for "ae" but not for "sa".
TEST(DocumentHeading, FollowsTheRegimeForInvoicesAndCreditNotesAndTheKindOtherwise)
{
    const struct {
        DocumentKind kind;
        const char *regime;
        const char *heading;
    } cases[] = {
        {DocumentKind::invoice, "sa", "Tax Invoice"},            {DocumentKind::invoice, "gb", "VAT Invoice"},
        {DocumentKind::invoice, "generic", "Invoice"},           {DocumentKind::creditNote, "sa", "Credit Note"},
        {DocumentKind::creditNote, "ae", "Tax Credit Note"},     {DocumentKind::bill, "sa", "Bill"},
        {DocumentKind::supplierCredit, "ae", "Supplier credit"}, {DocumentKind::expense, "ae", "Expense"},
        {DocumentKind::receipt, "ae", "Receipt"},
    };
    for (const auto &sample : cases) {
        SCOPED_TRACE(std::string(sample.heading) + " " + sample.regime);
        // Just the kind is set, so the heading has to come from the kind and the regime, without a
        // number, lines or a contact.
        TradeDocument document;
        document.kind = sample.kind;
        EXPECT_EQ(documentHeading(document, settingsOf(QString::fromLatin1(sample.regime))), QString::fromLatin1(sample.heading));
    }
}

TEST(DocumentTaxSummary, SumsByRateInFirstOrderAndLeavesOutZeroTaxAndUnknownCodes)
{
    // The sample invoice already brings 4500 of tax under std5, 6000 under red5 and 0 under zero.
    DocumentBundle bundle = invoiceBundle();
    bundle.lines.push_back(lineOf(QStringLiteral("Lamination"), 1, 10000, QStringLiteral("std15"), 1500));
    // "gone" is no key of sampleTaxCodes, so this line has tax but no rate to file it under, and
    // its 700 must not turn up in any total.
    bundle.lines.push_back(lineOf(QStringLiteral("Old code"), 1, 10000, QStringLiteral("gone"), 700));
    bundle.lines.push_back(lineOf(QStringLiteral("No code"), 1, 10000, std::nullopt, 0));
    const auto summary = taxSummary(bundle, settingsOf(QStringLiteral("ae")).regime(), sampleTaxCodes());
    // Rows are keyed by the rate, not by the code: std5 and red5 are both 5 %, so 4500 + 6000
    // gives one row of 10500. The 15 % row comes second because its line does. The zero-rated line
    // and the line without a code add no row.
    EXPECT_EQ(summary, (std::vector<TaxRateTotal>{{5, 10500}, {15, 1500}}));
}

TEST(DocumentTaxSummary, SelfAssessedTaxCountsOnSalesOnly)
{
    // A bill with imp5 is left out under "ae" but summed under "sa", so the answer for imports
    // depends on the regime as well as on the kind. The reverse-charge code is summed on the
    // invoice and left out on the bill and the expense.
    const struct {
        DocumentKind kind;
        const char *code;
        const char *regime;
        bool summed;
    } cases[] = {
        {DocumentKind::invoice, "rc5", "ae", true},  {DocumentKind::bill, "rc5", "ae", false},
        {DocumentKind::bill, "imp5", "ae", false},   {DocumentKind::bill, "imp5", "sa", true},
        {DocumentKind::expense, "rc5", "gb", false},
    };
    for (const auto &sample : cases) {
        SCOPED_TRACE(std::string(sample.code) + " " + sample.regime);
        DocumentBundle bundle = invoiceBundle(sample.kind);
        // Replacing the three sample lines leaves a single taxed line, so the summary has one row
        // when the tax counts and none when it doesn't.
        bundle.lines = {lineOf(QStringLiteral("Imported media"), 1, 10000, QString::fromLatin1(sample.code), 500)};
        const auto summary = taxSummary(bundle, settingsOf(QString::fromLatin1(sample.regime)).regime(), sampleTaxCodes());
        EXPECT_EQ(summary.size(), sample.summed ? 1U : 0U);
    }
}

TEST(DocumentTaxSummary, ReverseChargeIsTheCategoryAloneNeverImports)
{
    DocumentBundle bundle = invoiceBundle();
    EXPECT_FALSE(hasReverseCharge(bundle, sampleTaxCodes()));
    // imp5 has the same 5 % rate as rc5 and differs in its category, so a test by rate or by the
    // presence of tax would fail here.
    bundle.lines.push_back(lineOf(QStringLiteral("Imported"), 1, 100, QStringLiteral("imp5"), 5));
    EXPECT_FALSE(hasReverseCharge(bundle, sampleTaxCodes()));
    bundle.lines.push_back(lineOf(QStringLiteral("Service from abroad"), 1, 100, QStringLiteral("rc5"), 5));
    EXPECT_TRUE(hasReverseCharge(bundle, sampleTaxCodes()));
}

TEST(ZatcaPayloadFor, OnlyNumberedSalesDocumentsOfTheSaudiRegime)
{
    const BookSettings saudi = settingsOf(QStringLiteral("sa"));
    const TradeDocument invoice = invoiceBundle().document;
    const std::optional<QString> payload = zatcaPayloadFor(invoice, saudi);
    ASSERT_TRUE(payload);
    // The timestamp is the document's createdAt in UTC, 09:30:15, not its issue date, which has no
    // time of day. The amounts are the minor units written with the currency's two decimals:
    // 250500 becomes "2505.00" and 10500 becomes "105.00".
    EXPECT_EQ(*payload, zatcaQrPayload({.sellerName = QStringLiteral("Northwind Signs LLC"),
                                        .vatNumber = QStringLiteral("300000000000003"),
                                        .timestamp = QDateTime(QDate(2025, 3, 7), QTime(9, 30, 15), Qt::UTC),
                                        .total = QStringLiteral("2505.00"),
                                        .vatTotal = QStringLiteral("105.00")}));
    EXPECT_TRUE(zatcaPayloadFor(invoiceBundle(DocumentKind::creditNote).document, saudi));
    EXPECT_TRUE(zatcaPayloadFor(invoiceBundle(DocumentKind::receipt).document, saudi));
    TradeDocument draft = invoice;
    // The status stays awaitingPayment, so it is the lack of a number alone that takes the payload
    // away.
    draft.number.reset();
    EXPECT_FALSE(zatcaPayloadFor(draft, saudi));
    EXPECT_FALSE(zatcaPayloadFor(invoiceBundle(DocumentKind::bill).document, saudi));
    EXPECT_FALSE(zatcaPayloadFor(invoice, settingsOf(QStringLiteral("ae"))));
}

TEST(DocumentMark, DraftVoidAndPaidExceptForExpensesAndMoneyReceived)
{
    // An empty mark in this table stands for a document that gets no mark at all.
    const struct {
        DocumentKind kind;
        DocumentStatus status;
        const char *mark;
    } cases[] = {
        {DocumentKind::invoice, DocumentStatus::draft, "DRAFT"},   {DocumentKind::invoice, DocumentStatus::voided, "VOID"},
        {DocumentKind::bill, DocumentStatus::paid, "PAID"},        {DocumentKind::expense, DocumentStatus::paid, ""},
        {DocumentKind::receipt, DocumentStatus::paid, ""},         {DocumentKind::invoice, DocumentStatus::awaitingPayment, ""},
        {DocumentKind::invoice, DocumentStatus::partiallyPaid, ""},
    };
    for (const auto &sample : cases) {
        SCOPED_TRACE(sample.mark);
        const std::optional<PrintMark> mark = documentMark(invoiceBundle(sample.kind, sample.status).document);
        // No mark is turned into an empty string to compare with the table, since a null and an
        // empty QString are equal.
        EXPECT_EQ(mark ? mark->text : QString(), QString::fromLatin1(sample.mark));
    }
}

TEST(DocumentFooter, TheInvoiceFooterOnSalesWhenSetElseTheCompanyName)
{
    BookSettings settings = settingsOf(QStringLiteral("ae"));
    EXPECT_EQ(documentFooter(invoiceBundle().document, settings), "Thank you for your business");
    // A bill takes the company name even while an invoice footer is set, because that footer is
    // meant for sales documents only.
    EXPECT_EQ(documentFooter(invoiceBundle(DocumentKind::bill).document, settings), "Northwind Signs LLC");
    settings.invoiceFooter.clear();
    EXPECT_EQ(documentFooter(invoiceBundle().document, settings), "Northwind Signs LLC");
}

TEST(TaxNumberReminder, SalesDocumentsOfBooksWithoutATaxNumberOutsideTheGenericRegime)
{
    BookSettings settings = settingsOf(QStringLiteral("gb"));
    // The sample settings come with a tax number, so there is nothing to remind of until it is
    // cleared below.
    EXPECT_FALSE(taxNumberReminder(invoiceBundle().document, settings));
    settings.taxNumber.clear();
    EXPECT_EQ(taxNumberReminder(invoiceBundle().document, settings), "Add your VAT number in Settings – it must appear on tax invoices.");
    EXPECT_FALSE(taxNumberReminder(invoiceBundle(DocumentKind::bill).document, settings));
    // The tax number is still empty here, so it is the generic regime that silences the reminder.
    settings.regimeId = QStringLiteral("generic");
    EXPECT_FALSE(taxNumberReminder(invoiceBundle().document, settings));
}

} // namespace
} // namespace oz::accounting
