/*
 * Checks the rules behind the document editor with plain values, without building a widget or
 * calling a server. Dates, document kinds, typed texts, products with a chart of accounts and
 * scanned totals go in, and the results are compared directly. Typed texts become line inputs;
 * line inputs become a computed document, from which the tax rows and the shown amounts are read.
 * The tests share only a constant currency and a tax code builder, so they do not depend on each
 * other's order.
 */
#include "accounting/src/domain/document_math.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/ui/kit/ac_line_choices.h"
#include "accounting/src/ui/screens/documents/document_editor_rules.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Two decimals set the scale between typed and stored prices: "10.50" reads as 1050 minor units.
const Money kEditorMoney(QStringLiteral("AED"), 2);

// Rates are percentages, so 5 means 5%. Two codes made with the same rate but different ids stay
// distinct codes, which the test of joined tax rows depends on.
TaxCode editorTaxCode(const QString &id, double rate, TaxCategory category = TaxCategory::standard)
{
    TaxCode code;
    code.id = id;
    code.code = id.toUpper();
    code.rate = rate;
    code.category = category;
    code.isActive = true;
    return code;
}

TEST(DocumentEditorRules, TheDueDateFollowsTheContactThenTheBooksThenThirtyDays)
{
    const QDate third(2026, 3, 3);
    // The second argument holds the contact's days and the third the books' days, and the first
    // one present wins: 3 March plus 14 gives 17 March, not 2 April.
    EXPECT_EQ(dueDateFor(third, 14, 30), QDate(2026, 3, 17));
    EXPECT_EQ(dueDateFor(QDate(2026, 3, 10), 14, 30), QDate(2026, 3, 24));
    EXPECT_EQ(dueDateFor(third, std::nullopt, 21), QDate(2026, 3, 24)) << "no contact: the books' default";
    EXPECT_EQ(dueDateFor(third, std::nullopt, std::nullopt), QDate(2026, 4, 2)) << "no settings: 30 days";
    EXPECT_EQ(dueDateFor(third, 0, 30), third) << "0 days: due the day it is dated";
    // Europe changes its clocks on 29 March 2026: still whole calendar days.
    EXPECT_EQ(dueDateFor(QDate(2026, 3, 25), 7, 30), QDate(2026, 4, 1));
}

TEST(DocumentEditorRules, KindsDecideTheDueDateThePaymentAccountAndTheLabels)
{
    struct Case {
        DocumentKind kind;
        bool due;
        bool pays;
        const char *contact;
        const char *reference;
        const char *issueDate;
    };
    const Case cases[] = {
        {DocumentKind::invoice, true, false, "Customer", "Reference / PO no.", "Document date"},
        {DocumentKind::creditNote, false, false, "Customer", "Reason / original document", "Document date"},
        {DocumentKind::receipt, false, true, "Customer", "Reference / PO no.", "Document date"},
        {DocumentKind::bill, true, false, "Supplier", "Supplier invoice no.", "Bill date"},
        {DocumentKind::supplierCredit, false, false, "Supplier", "Reason / original document", "Document date"},
        {DocumentKind::expense, false, true, "Supplier", "Receipt no.", "Document date"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(label(each.kind).data());
        EXPECT_EQ(hasDueDate(each.kind), each.due);
        EXPECT_EQ(paysDirectly(each.kind), each.pays);
        EXPECT_EQ(contactLabel(each.kind), each.contact);
        EXPECT_EQ(referenceLabel(each.kind), each.reference);
        EXPECT_EQ(issueDateLabel(each.kind), each.issueDate);
    }
}

TEST(DocumentEditorRules, OnlyLinesWithADescriptionAProductOrAPriceAreSent)
{
    // The first line has a description beside a price and a discount that do not read, the second
    // only an account and a quantity, the third a product, and the fourth a price that reads as
    // zero. Only the first and third survive, so sent[1] below is the third line, not the second.
    const std::vector<EditorLineTexts> lines{
        {.accountId = QStringLiteral("a1"), .description = QStringLiteral("  Banner  "), .quantity = QStringLiteral("1,2"),
         .unitPrice = QStringLiteral("abc"), .discount = QStringLiteral("x")},
        {.accountId = QStringLiteral("a1"), .quantity = QStringLiteral("7")},
        {.productId = QStringLiteral("p1"), .quantity = QStringLiteral("2"), .unitPrice = QStringLiteral("10.50"),
         .discount = QStringLiteral("12.5")},
        {.quantity = QStringLiteral("1"), .unitPrice = QStringLiteral("0.00")},
    };
    EXPECT_TRUE(isBlankLine(lines[1], kEditorMoney));
    EXPECT_TRUE(isBlankLine(lines[3], kEditorMoney)) << "a price of 0 is no price";
    const std::vector<DocumentLineInput> sent = documentLineInputs(lines, kEditorMoney);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].description, "Banner");
    EXPECT_EQ(sent[0].quantity, 12) << "every comma is dropped before the number is read";
    EXPECT_EQ(sent[0].unitPriceMinor, 0) << "a price that does not read is sent as 0";
    EXPECT_EQ(sent[0].discountPercent, 0);
    EXPECT_EQ(sent[0].accountId, "a1");
    EXPECT_EQ(sent[1].productId, "p1");
    EXPECT_EQ(sent[1].unitPriceMinor, 1050);
    EXPECT_EQ(sent[1].discountPercent, 12.5);
    EXPECT_EQ(sent[1].accountId, "") << "a line without an account sends the empty text";
    EXPECT_EQ(parseNumber(QStringLiteral(" 1,000 ")), 1000);
    // Unreadable text gives no value rather than 0, so a caller can tell "ten" from a typed zero
    // and choose its own fallback.
    EXPECT_FALSE(parseNumber(QStringLiteral("ten")));
}

TEST(DocumentEditorRules, AProductBringsItsDescriptionAccountAndTaxCode)
{
    Account sales;
    sales.id = "sales";
    sales.systemRole = SystemAccountRole::defaultSales;
    sales.defaultTaxCodeId = "vat5";
    Account purchases;
    purchases.id = "purchases";
    purchases.systemRole = SystemAccountRole::defaultPurchases;
    purchases.defaultTaxCodeId = "vat5";
    // No default tax code is set here, so the "vat5" expected on the bill can only come from the
    // product.
    Account inventory;
    inventory.id = "inventory";
    inventory.systemRole = SystemAccountRole::inventory;
    const std::vector accounts{sales, purchases, inventory};

    Product stock;
    stock.name = "Vinyl roll";
    stock.description = "1.37 m";
    stock.kind = ProductKind::stock;
    // This account is not in the chart and must not win on a bill: bought stock goes to the
    // account with the inventory role.
    stock.purchaseAccountId = "cogs";
    stock.purchaseTaxCodeId = "vat5";
    EXPECT_EQ(productLineDescription(stock), "Vinyl roll – 1.37 m");
    EXPECT_EQ(productLineAccounts(DocumentKind::bill, stock, accounts),
              std::pair(std::optional<QString>("inventory"), std::optional<QString>("vat5")))
        << "stock bought goes to the inventory account";
    EXPECT_EQ(productLineAccounts(DocumentKind::invoice, stock, accounts),
              std::pair(std::optional<QString>("sales"), std::optional<QString>("vat5")))
        << "no sales account nor tax code of its own: the default sales account and its code";

    Product service;
    service.name = "Installation";
    service.kind = ProductKind::service;
    EXPECT_EQ(productLineDescription(service), "Installation");
    EXPECT_EQ(productLineAccounts(DocumentKind::expense, service, accounts),
              std::pair(std::optional<QString>("purchases"), std::optional<QString>("vat5")));
    // An empty chart has no role to look up, so both parts of the pair come back empty.
    EXPECT_EQ(productLineAccounts(DocumentKind::bill, service, {}), std::pair(std::optional<QString>(), std::optional<QString>()))
        << "without the chart the line keeps its own";
}

TEST(DocumentEditorRules, TaxRowsJoinEqualRatesAndLeaveTheReverseChargeOut)
{
    // Two codes share 5%, one has 15%, and the reverse charge code also has 5%, so joining by rate
    // alone would pull it into the first row.
    const QHash<QString, TaxCode> codes{{"a5", editorTaxCode("a5", 5)},
                                        {"b5", editorTaxCode("b5", 5)},
                                        {"c15", editorTaxCode("c15", 15)},
                                        {"rc", editorTaxCode("rc", 5, TaxCategory::reverseCharge)}};
    const auto line = [](const QString &code, qint64 price) {
        return DocumentLineInput{.description = "x", .quantity = 1, .unitPriceMinor = price, .accountId = "a", .taxCodeId = code};
    };
    const std::vector lines{line("a5", 10'000), line("c15", 10'000), line("b5", 20'000), line("rc", 10'000)};
    // Prices are exclusive of tax here. The 5% row is 10,000 + 20,000 = 30,000, giving 1,500; the
    // 15% row is 10,000, giving 1,500 as well; the reverse charge line gives 500 apart.
    const ComputedDocument computed = computeDocument(DocumentKind::bill, lines, regimeById("ae"), codes, false);
    const auto rows = taxRows(computed, lines, codes, "VAT");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], std::pair(QString("VAT 5%"), qint64(1'500)));
    EXPECT_EQ(rows[1], std::pair(QString("VAT 15%"), qint64(1'500)));
    EXPECT_EQ(computed.totals.selfAssessedTax, 500);
    EXPECT_EQ(shownLineAmount(computed.lines[0], true), 10'500);
    EXPECT_EQ(shownLineAmount(computed.lines[3], true), 10'000) << "self-assessed tax is not the supplier's";
    EXPECT_EQ(shownLineAmount(computed.lines[0], false), 10'000);
}

TEST(DocumentEditorRules, AScannedTotalMatchesWithinACentPerLineAndAtLeastTwo)
{
    // The tolerance is the larger of 2 minor units and the line count: one line allows 2 but not
    // 3, and four lines allow 4. The difference is the printed total minus the computed one, so
    // 9,997 against 10,000 gives -3.
    EXPECT_TRUE(checkInvoiceTotal(10'002, 10'000, 1).matches);
    EXPECT_FALSE(checkInvoiceTotal(10'003, 10'000, 1).matches);
    EXPECT_EQ(checkInvoiceTotal(9'997, 10'000, 1).difference, -3);
    EXPECT_TRUE(checkInvoiceTotal(10'000, 10'004, 4).matches);
}

} // namespace
} // namespace oz::accounting
