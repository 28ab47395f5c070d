/*
 * Pins down the text side of the accounting enums: looking a value up by name, listing names in
 * order, the form used in diagnostics and the labels in the interface. It also fixes two
 * classifications, the account type of each subtype and which document kinds are purchases. The
 * tests walk enumValues and compare whole lists, so adding, removing, renaming or reordering a
 * value in a listed enum makes a test fail until its list is updated too.
 */
#include "accounting/src/data/enums.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace oz::accounting {
namespace {

// Walks enumValues in its own order and collects what nameOf gives for each value. The views do
// not own their text, so nameOf must return text that outlives the call.
template <class E>
std::vector<std::string_view> namesInOrder()
{
    std::vector<std::string_view> names;
    for (const E value : enumValues<E>())
        names.push_back(nameOf(value));
    return names;
}

// Turns a lookup into a comparable text: the message of the exception, or "found" when nothing was
// thrown. An exception of another type is not caught and fails the test.
std::string lookupFailure(std::string_view name)
{
    try {
        (void)enumByName<AccountType>(name);
    } catch (const std::invalid_argument &error) {
        // The message is copied into the returned string here, before the exception that owns it
        // is destroyed.
        return error.what();
    }
    return "found";
}

TEST(BooksEnums, LookUpNamesExactly)
{
    EXPECT_EQ(enumByName<AccountType>("asset"), AccountType::asset);
    // Names match character for character: another case, a space at either end or a plural is
    // refused, with no trimming or folding first.
    for (const char *name : {"Asset", "asset ", " asset", "", "ASSET", "assets"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(lookupFailure(name), "No enum value with that name");
    }
}

TEST(BooksEnums, ResolveSharedNamesWithinTheirOwnEnum)
{
    // The same text may name values in several enums, so the template argument decides which names
    // are searched: "equity" is both an AccountType and an AccountSubtype.
    EXPECT_EQ(enumByName<AccountSubtype>("retainedEarnings"), AccountSubtype::retainedEarnings);
    EXPECT_EQ(enumByName<SystemAccountRole>("retainedEarnings"), SystemAccountRole::retainedEarnings);
    EXPECT_EQ(enumByName<AccountType>("equity"), AccountType::equity);
    EXPECT_EQ(enumByName<AccountSubtype>("equity"), AccountSubtype::equity);
    EXPECT_EQ(enumByName<JournalSource>("supplierCredit"), JournalSource::supplierCredit);
    EXPECT_EQ(enumByName<DocumentKind>("supplierCredit"), DocumentKind::supplierCredit);
    // export is a C++ keyword, so the enumerator carries an underscore that its name leaves out.
    EXPECT_EQ(enumByName<TaxCategory>("export"), TaxCategory::export_);
    EXPECT_THROW((void)enumByName<DocumentKind>("supplier_credit"), std::invalid_argument);
    // retainedEarnings is a name in two other enums, yet the lookup must not find it here.
    EXPECT_THROW((void)enumByName<AccountType>("retainedEarnings"), std::invalid_argument);
}

TEST(BooksEnums, ListEveryValueInDeclarationOrder)
{
    using Names = std::vector<std::string_view>;
    // Comparing vectors checks length, spelling and order at once, so a value inserted in the
    // middle fails as surely as a missing one.
    EXPECT_EQ(namesInOrder<AccountType>(), (Names{"asset", "liability", "equity", "income", "expense"}));
    EXPECT_EQ(namesInOrder<AccountSubtype>(),
              (Names{"bank", "cash", "receivable", "inventory", "taxReceivable", "currentAsset", "fixedAsset", "payable",
                     "taxPayable", "currentLiability", "longTermLiability", "equity", "retainedEarnings", "revenue",
                     "otherIncome", "costOfSales", "operatingExpense", "otherExpense"}));
    EXPECT_EQ(namesInOrder<SystemAccountRole>(),
              (Names{"arControl", "apControl", "vatOutput", "vatInput", "vatSettlement", "inventory", "cogs",
                     "retainedEarnings", "openingBalanceEquity", "stockAdjustment", "defaultSales", "defaultPurchases",
                     "defaultBank"}));
    EXPECT_EQ(namesInOrder<TaxCategory>(), (Names{"standard", "reduced", "zeroRated", "export", "exempt",
                                                  "reverseCharge", "imports", "outOfScope"}));
    EXPECT_EQ(namesInOrder<TaxDirection>(), (Names{"sales", "purchases"}));
    EXPECT_EQ(namesInOrder<JournalSource>(),
              (Names{"manual", "invoice", "creditNote", "bill", "supplierCredit", "expense", "receipt", "payment",
                     "transfer", "stockAdjustment", "openingStock", "taxSettlement", "reversal"}));
    EXPECT_EQ(namesInOrder<EntryStatus>(), (Names{"posted", "voided"}));
    EXPECT_EQ(namesInOrder<DocumentKind>(),
              (Names{"invoice", "creditNote", "bill", "supplierCredit", "expense", "receipt"}));
    EXPECT_EQ(namesInOrder<DocumentStatus>(), (Names{"draft", "awaitingPayment", "partiallyPaid", "paid", "voided"}));
    EXPECT_EQ(namesInOrder<ContactKind>(), (Names{"customer", "supplier", "both"}));
    EXPECT_EQ(namesInOrder<ProductKind>(), (Names{"stock", "service", "nonStock"}));
    EXPECT_EQ(namesInOrder<StockMovementSource>(),
              (Names{"opening", "purchase", "sale", "adjustment", "transfer", "creditNote", "supplierCredit",
                     "projectIssue", "reversal"}));
    EXPECT_EQ(namesInOrder<ProjectStatus>(), (Names{"active", "onHold", "completed", "cancelled"}));
    EXPECT_EQ(namesInOrder<PaymentDirection>(), (Names{"received", "made"}));
    EXPECT_EQ(namesInOrder<FilingFrequency>(), (Names{"monthly", "quarterly"}));
}

TEST(BooksEnums, NameThemselvesForDiagnostics)
{
    // The form is the enum's type name, a dot and the value's name. It uses the name and not the
    // enumerator's spelling, so export_ shows as export.
    EXPECT_EQ(textForm(AccountType::asset), "AccountType.asset");
    EXPECT_EQ(textForm(TaxCategory::export_), "TaxCategory.export");
    EXPECT_EQ(textForm(DocumentStatus::awaitingPayment), "DocumentStatus.awaitingPayment");
}

TEST(BooksEnums, GiveTheirLabels)
{
    // Labels are worded separately and can't be derived from the names: voided reads "Void",
    // receipt reads "Money received", and expense is "Expenses" as an account type but "Expense"
    // as a document.
    const std::vector<std::pair<QString, QString>> cases{
        {label(AccountType::asset), "Assets"},
        {label(AccountType::liability), "Liabilities"},
        {label(AccountType::equity), "Equity"},
        {label(AccountType::income), "Income"},
        {label(AccountType::expense), "Expenses"},
        {label(DocumentKind::invoice), "Invoice"},
        {label(DocumentKind::creditNote), "Credit note"},
        {label(DocumentKind::bill), "Bill"},
        {label(DocumentKind::supplierCredit), "Supplier credit"},
        {label(DocumentKind::expense), "Expense"},
        {label(DocumentKind::receipt), "Money received"},
        {label(DocumentStatus::draft), "Draft"},
        {label(DocumentStatus::awaitingPayment), "Awaiting payment"},
        {label(DocumentStatus::partiallyPaid), "Partially paid"},
        {label(DocumentStatus::paid), "Paid"},
        {label(DocumentStatus::voided), "Void"},
        {label(ProductKind::stock), "Stock item"},
        {label(ProductKind::service), "Service"},
        {label(ProductKind::nonStock), "Non-stock item"},
        {label(FilingFrequency::monthly), "Monthly"},
        {label(FilingFrequency::quarterly), "Quarterly"},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(BooksEnums, GiveEverySubtypeItsType)
{
    // One entry for each subtype, in declaration order: seven assets, four liabilities, two
    // equity, two income and three expense, eighteen in all. The list is matched by position, so a
    // new subtype needs its type inserted at the same place.
    const std::vector<AccountType> expected{
        AccountType::asset,     AccountType::asset,     AccountType::asset,     AccountType::asset,
        AccountType::asset,     AccountType::asset,     AccountType::asset,     AccountType::liability,
        AccountType::liability, AccountType::liability, AccountType::liability, AccountType::equity,
        AccountType::equity,    AccountType::income,    AccountType::income,    AccountType::expense,
        AccountType::expense,   AccountType::expense,
    };
    std::vector<AccountType> types;
    for (const AccountSubtype subtype : enumValues<AccountSubtype>())
        types.push_back(type(subtype));
    EXPECT_EQ(types, expected);
    // Tax sits on both sides of the balance sheet, so these two spell out the pair that is easiest
    // to confuse.
    EXPECT_EQ(type(AccountSubtype::taxReceivable), AccountType::asset);
    EXPECT_EQ(type(AccountSubtype::taxPayable), AccountType::liability);
    EXPECT_EQ(type(AccountSubtype::costOfSales), AccountType::expense);
}

TEST(BooksEnums, TellPurchasesFromSales)
{
    // Starts from all document kinds, so the result also proves that invoice, creditNote and
    // receipt are not purchases. A new kind that counts as a purchase would lengthen the list and
    // fail here.
    std::vector<DocumentKind> purchases;
    for (const DocumentKind kind : enumValues<DocumentKind>()) {
        if (isPurchase(kind))
            purchases.push_back(kind);
    }
    EXPECT_EQ(purchases, (std::vector{DocumentKind::bill, DocumentKind::supplierCredit, DocumentKind::expense}));
}

} // namespace
} // namespace oz::accounting
