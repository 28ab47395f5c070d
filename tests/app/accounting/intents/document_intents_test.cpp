#include "accounting/src/intents/document_intents.h"

#include "refusal_of.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

#include <vector>

namespace oz::accounting {
namespace {

const Money kDirhams(QStringLiteral("AED"), 2);

TradeDocument documentIn(DocumentStatus status)
{
    TradeDocument document;
    document.id = QStringLiteral("d1");
    document.kind = DocumentKind::invoice;
    document.status = status;
    return document;
}

TEST(DocumentIntents, ABillIsReadFromAtLeastOnePageNoneOfThemTooLarge)
{
    const ScanUpload page{.name = QStringLiteral("bill.pdf"), .mimeType = QStringLiteral("application/pdf"), .data = QByteArray(2048, 'x')};
    ScanUpload huge = page;
    huge.name = QStringLiteral("scan.png");
    huge.data = QByteArray(ScanUpload::kMaxFileBytes + 1, 'x');
    EXPECT_EQ(scanRefusal({page}), std::nullopt);
    EXPECT_EQ(scanRefusal({}), QStringLiteral("There is no page to read."));
    EXPECT_EQ(scanRefusal({page, huge}), QStringLiteral("scan.png is larger than 20 MB and can't be scanned."));
}

TEST(DocumentIntents, ADocumentsMenuActsOnlyOnTheDocumentsItFits)
{
    struct Case {
        DocumentStatus status;
        bool posts;
        bool voids;
        bool deletes;
    };
    for (const Case &each : {Case{DocumentStatus::draft, true, true, true}, Case{DocumentStatus::awaitingPayment, false, true, false},
                             Case{DocumentStatus::paid, false, true, false}, Case{DocumentStatus::voided, false, false, false}}) {
        SCOPED_TRACE(int(each.status));
        const TradeDocument document = documentIn(each.status);
        EXPECT_EQ(!postRefusal(document), each.posts);
        EXPECT_EQ(!voidRefusal(document), each.voids);
        EXPECT_EQ(!deleteRefusal(document), each.deletes);
    }
    EXPECT_EQ(postRefusal(documentIn(DocumentStatus::paid)), QStringLiteral("Only a draft can be posted."));
    EXPECT_EQ(voidRefusal(documentIn(DocumentStatus::voided)), QStringLiteral("The document is already void."));
    EXPECT_EQ(deleteRefusal(documentIn(DocumentStatus::paid)), QStringLiteral("Only a draft can be deleted."));
}

TEST(DocumentIntents, APaymentNeedsAnAmountOfAtLeastOneMinorUnitAndAnAccount)
{
    const QString refusal = QStringLiteral("Enter an amount and choose an account.");
    const DocumentPayment ready{.documentId = "d1", .amountMinor = 1, .accountId = QStringLiteral("bank"), .date = QDate(2026, 3, 14)};
    EXPECT_EQ(paymentRefusal(ready), std::nullopt);
    for (const std::optional<qint64> amount : {std::optional<qint64>(), std::optional<qint64>(0), std::optional<qint64>(-500)}) {
        DocumentPayment payment = ready;
        payment.amountMinor = amount;
        EXPECT_EQ(paymentRefusal(payment), refusal);
    }
    DocumentPayment noAccount = ready;
    noAccount.accountId.reset();
    EXPECT_EQ(paymentRefusal(noAccount), refusal);
}

TEST(DocumentIntents, ACreditNeedsBothDocumentsAndAnAmount)
{
    const CreditApplication ready{.creditId = "cn1", .targetId = "inv1", .amountMinor = 5000, .date = QDate(2026, 3, 14)};
    EXPECT_EQ(creditRefusal(ready), std::nullopt);
    CreditApplication noAmount = ready;
    noAmount.amountMinor.reset();
    CreditApplication noTarget = ready;
    noTarget.targetId.clear();
    for (const CreditApplication &each : {noAmount, noTarget})
        EXPECT_EQ(creditRefusal(each), QStringLiteral("Choose a document and enter an amount."));
}

TEST(DocumentIntents, MoneyOnAccountGoesToAtLeastOneDocumentAndNoMoreThanIsHeld)
{
    OnAccountPayment held;
    held.id = QStringLiteral("pay1");
    held.received = true;
    held.unallocatedMinor = 10'000;
    const auto allocating = [&held](std::vector<AllocationInput> allocations) {
        return OnAccountAllocation{.payment = held, .allocations = std::move(allocations), .date = QDate(2026, 3, 14), .money = kDirhams};
    };
    EXPECT_EQ(allocationRefusal(allocating({{.documentId = "a", .amountMinor = 6'000}, {.documentId = "b", .amountMinor = 4'000}})),
              std::nullopt);
    EXPECT_EQ(allocationRefusal(allocating({})), QStringLiteral("Enter an amount against at least one invoice."));
    EXPECT_EQ(allocationRefusal(allocating({{.documentId = "a", .amountMinor = 10'001}})),
              QStringLiteral("Only AED 100.00 is on account."));
    held.received = false;
    EXPECT_EQ(allocationRefusal(allocating({})), QStringLiteral("Enter an amount against at least one bill."));
}

TEST(DocumentIntents, AContactsPaymentNeedsTheContactTheAmountTheAccountAndNoMoreAppliedThanPaid)
{
    const ContactPayment ready{.received = true,
                               .contactId = QStringLiteral("c1"),
                               .amountMinor = 20'000,
                               .bankAccountId = QStringLiteral("bank"),
                               .allocations = {{.documentId = "inv1", .amountMinor = 15'000}},
                               .date = QDate(2026, 3, 14),
                               .money = kDirhams};
    EXPECT_EQ(contactPaymentRefusal(ready), std::nullopt);
    EXPECT_EQ(ready.allocatedMinor(), 15'000);

    ContactPayment noContact = ready;
    noContact.contactId.reset();
    ContactPayment noAmount = ready;
    noAmount.amountMinor = 0;
    ContactPayment noBank = ready;
    noBank.bankAccountId.reset();
    ContactPayment tooMuch = ready;
    tooMuch.allocations.push_back({.documentId = "inv2", .amountMinor = 6'000});
    ContactPayment madeTooMuch = tooMuch;
    madeTooMuch.received = false;
    madeTooMuch.contactId = QStringLiteral("s1");
    struct Case {
        const char *name;
        ContactPayment payment;
        QString refusal;
    };
    for (const Case &each : {Case{"no_contact", noContact, "Choose the customer."}, Case{"no_amount", noAmount, "Enter the amount."},
                             Case{"no_bank", noBank, "Choose the bank or cash account."},
                             Case{"too_much", tooMuch, "You applied AED 210.00, more than the AED 200.00 received."},
                             Case{"paid_too_much", madeTooMuch, "You applied AED 210.00, more than the AED 200.00 paid."}}) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(contactPaymentRefusal(each.payment), each.refusal);
    }
}

TEST(DocumentIntents, ASettlementIsUndoneOnlyInTheWaysItOffers)
{
    AllocationView payment;
    payment.id = QStringLiteral("al1");
    payment.paymentId = QStringLiteral("pay1");
    AllocationView credit = payment;
    credit.isCredit = true;
    credit.paymentId.reset();
    AllocationView noPayment = payment;
    noPayment.paymentId.reset();
    const QString refused = QStringLiteral("That cannot be undone this way.");

    EXPECT_EQ(settlementRefusal(DocumentKind::invoice, payment, SettlementUndo::unallocate), std::nullopt);
    EXPECT_EQ(settlementRefusal(DocumentKind::invoice, payment, SettlementUndo::voidPayment), std::nullopt);
    EXPECT_EQ(settlementRefusal(DocumentKind::invoice, credit, SettlementUndo::removeCredit), std::nullopt);
    EXPECT_EQ(settlementRefusal(DocumentKind::creditNote, payment, SettlementUndo::unallocate), refused) << "a refund is voided";
    EXPECT_EQ(settlementRefusal(DocumentKind::invoice, credit, SettlementUndo::voidPayment), refused);
    EXPECT_EQ(settlementRefusal(DocumentKind::invoice, noPayment, SettlementUndo::voidPayment), refused) << "no payment to void";
}

TEST(DocumentIntents, EachActionRefusesWhatItsRefusalRefusesWithoutReachingTheBooks)
{
    // The scope has no session, so reaching the books would fail otherwise.
    tk::ProviderContainer scope;
    const tk::Ref ref = scope.ref();
    AllocationView credit;
    credit.id = QStringLiteral("al1");
    credit.isCredit = true;
    const std::vector<std::pair<QString, QString>> endings{
        {refusalOf(scanBillPages(ref, {})), "There is no page to read."},
        {refusalOf(scanAndSendBillPages(ref, {})), "There is no page to read."},
        {refusalOf(postTradeDocument(ref, documentIn(DocumentStatus::paid))), "Only a draft can be posted."},
        {refusalOf(voidTradeDocument(ref, documentIn(DocumentStatus::voided))), "The document is already void."},
        {refusalOf(deleteDocumentDraft(ref, documentIn(DocumentStatus::awaitingPayment))), "Only a draft can be deleted."},
        {refusalOf(recordDocumentPayment(ref, {.documentId = "d1", .amountMinor = 0, .accountId = QStringLiteral("bank")})),
         "Enter an amount and choose an account."},
        {refusalOf(applyDocumentCredit(ref, {.creditId = "cn1", .targetId = "inv1"})), "Choose a document and enter an amount."},
        {refusalOf(allocateOnAccount(ref, {.money = kDirhams})), "Enter an amount against at least one bill."},
        {refusalOf(recordContactPayment(ref, {.received = true, .money = kDirhams})), "Choose the customer."},
        {refusalOf(undoDocumentSettlement(ref, DocumentKind::invoice, credit, SettlementUndo::unallocate)), "That cannot be undone this way."},
    };
    for (const auto &[ended, refusal] : endings)
        EXPECT_EQ(ended, refusal);
}

} // namespace
} // namespace oz::accounting
