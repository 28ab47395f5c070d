/*
 * Drives the dialogs for recording a payment and applying a credit through their own fields and
 * buttons, and checks the bodies that reach the loopback books. A test builds its documents, sets
 * the answers it needs before anything opens, then calls openRecord or openApply, which return
 * once the dialog is on show. After a click it waits for the toast before reading the last body,
 * since the request runs on its own time. Rounds that share one test clear the toast or pop the
 * page between them, so nothing from one round can satisfy a wait in the next.
 */
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/documents/apply_credit_dialog.h"
#include "accounting/src/ui/screens/documents/record_payment_dialog.h"
#include "tests/app/accounting/ui/screens/documents/settle_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting {
namespace {

using documents_test::document;
using kit_test::click;

class SettlementDialogsTest : public documents_test::SettleFixture
{
protected:
    // Returns as soon as the dialog is found, which can be before its accounts arrive, so a test
    // that relies on the proposed account waits for accountField to hold a value. The result is
    // null when no dialog appears within the wait, hence the assertion in the callers.
    RecordPaymentDialog *openRecord(const TradeDocument &settled)
    {
        open();
        showRecordPayment(page, settled);
        return waitForDialog<RecordPaymentDialog>();
    }

    // Waits for the document list as well as the dialog. Without that, a check that there is
    // nothing to apply could pass merely because the list had not arrived yet.
    ApplyCreditDialog *openApply(const TradeDocument &settled)
    {
        open();
        showApplyCredit(page, DocumentBundle{.document = settled});
        ApplyCreditDialog *dialog = waitForDialog<ApplyCreditDialog>();
        // Sales and purchase documents come from separate lists, so the wait has to watch the one
        // on the settled document's side.
        const bool sales = !isPurchase(settled.kind);
        EXPECT_TRUE(oz::test::waitUntil([&] { return container.read(documentsProvider(sales)).value() != nullptr; }, 5000));
        oz::test::runUntilIdle();
        return dialog;
    }
};

// Of a total of 100,000 minor units 40,000 is already paid, so the dialog proposes 600.00 and
// sends a single allocation of 60,000 with nothing left on account.
TEST_F(SettlementDialogsTest, RecordingAPaymentSendsOneAllocationOfWhatIsOwed)
{
    TradeDocument invoice = document("7", DocumentKind::invoice, DocumentStatus::partiallyPaid, 100'000, 40'000);
    RecordPaymentDialog *dialog = openRecord(invoice);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Record payment");
    EXPECT_EQ(dialog->dialog()->subtitle(), "N-7 · AED 600.00 outstanding");
    EXPECT_EQ(dialog->amountField()->text(), "600.00");
    // The default bank is proposed only once the accounts are in. A click before that would be
    // turned away for want of an account.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->accountField()->value().has_value(); }, 5000));
    EXPECT_EQ(dialog->accountField()->value()->code, "1100");
    dialog->referenceField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/record_payment_1280_light").isEmpty());

    click(dialog->recordButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Payment received")));
    const tk::Json body = lastBody(QStringLiteral("payments.record"));
    EXPECT_EQ(body["allocations"], tk::Json::parse(R"([{"documentId":"7","amountMinor":60000}])"));
    EXPECT_EQ(body["bankAccountId"], "acc-1100");
    EXPECT_EQ(body["reference"], "") << "blank is no reference";
    EXPECT_EQ(body["onAccountMinor"], 0);
    EXPECT_TRUE(body["contactId"].is_null());
    // The toast does not tell that the dialog is gone, so its closing gets a wait of its own.
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
}

// Title, account label and toast follow the document's kind: a supplier credit brings money in,
// while a credit note and a bill both send it out, the first as a refund and the second as a
// payment.
TEST_F(SettlementDialogsTest, CreditsRecordRefundsInTheirOwnDirection)
{
    struct Case {
        DocumentKind kind;
        QString title, account, toast;
    };
    for (const Case &refund : {Case{DocumentKind::supplierCredit, "Record refund", "Paid into", "Payment received"},
                               Case{DocumentKind::creditNote, "Record refund", "Paid from", "Payment recorded"},
                               Case{DocumentKind::bill, "Record payment", "Paid from", "Payment recorded"}}) {
        // Both refunds share a title, so the trace needs the account label as well to tell which
        // case failed.
        SCOPED_TRACE(refund.title.toStdString() + " " + refund.account.toStdString());
        RecordPaymentDialog *dialog = openRecord(document("c", refund.kind, DocumentStatus::awaitingPayment, 5'000));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->dialog()->title(), refund.title);
        EXPECT_EQ(dialog->accountField()->findChild<AcField *>()->labelView()->text(), refund.account);
        ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->accountField()->value().has_value(); }, 5000));
        click(dialog->recordButton());
        EXPECT_TRUE(waitForToast(refund.toast));
        EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
        // The credit note and the bill end with the same toast. Left standing, the first would
        // satisfy the wait for the second before its payment was recorded.
        ToastManager::instance().clear();
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

// Covers the two things a payment needs one after the other: first the account is missing while
// the amount is good, then the account is chosen and the amount is bad.
TEST_F(SettlementDialogsTest, NothingIsSentWithoutAnAccountOrWithAnAmountBelowOneUnit)
{
    serveAccounts(false);
    RecordPaymentDialog *dialog = openRecord(document("7", DocumentKind::invoice, DocumentStatus::awaitingPayment));
    ASSERT_TRUE(dialog);
    // The accounts must have arrived before the empty field means anything: it then shows that no
    // default bank exists, not that the list is still on its way.
    ASSERT_TRUE(oz::test::waitUntil([this] { return container.read(accountsProvider).value() != nullptr; }, 5000));
    oz::test::runUntilIdle();
    EXPECT_FALSE(dialog->accountField()->value().has_value());
    click(dialog->recordButton());
    EXPECT_EQ(toastText(), "Enter an amount and choose an account.");

    // With an account picked, the amount is the only reason left for the refusals that follow.
    pick(dialog->accountField(), QStringLiteral("Petty"));
    for (const QString &typed : {QStringLiteral("-5"), QStringLiteral("0"), QStringLiteral("abc")}) {
        // The message is the same for every bad amount, so the old toast is cleared to make sure
        // each click raises its own. The text is read without a wait because the refusal comes
        // straight from the click.
        ToastManager::instance().clear();
        dialog->amountField()->setText(typed);
        click(dialog->recordButton());
        EXPECT_EQ(toastText(), "Enter an amount and choose an account.") << typed.toStdString();
    }
    // Counts over the whole test, so it covers the click without an account as well as the three
    // bad amounts.
    EXPECT_EQ(books.sent(QStringLiteral("payments.record")), 0);
    dialog->amountField()->setText(QStringLiteral("12"));
    click(dialog->recordButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Payment received")));
    EXPECT_EQ(lastBody(QStringLiteral("payments.record"))["bankAccountId"], "acc-1110");
}

// The proposal is the smaller of what the invoice owes and what the credit has left. The invoice
// owes 8,000: against 5,000 that gives 50.00, and against 20,000 less 8,000 used, which is 12,000,
// it gives 80.00.
TEST_F(SettlementDialogsTest, ChoosingACreditProposesTheMostBothCanTake)
{
    TradeDocument invoice = document("inv", DocumentKind::invoice, DocumentStatus::awaitingPayment, 8'000);
    TradeDocument small = document("cn1", DocumentKind::creditNote, DocumentStatus::awaitingPayment, 5'000);
    TradeDocument large = document("cn2", DocumentKind::creditNote, DocumentStatus::partiallyPaid, 20'000, 8'000);
    TradeDocument otherContact = document("cn3", DocumentKind::creditNote, DocumentStatus::awaitingPayment, 5'000);
    otherContact.contactId = QStringLiteral("c9");
    TradeDocument used = document("cn4", DocumentKind::creditNote, DocumentStatus::paid, 5'000, 5'000);
    serve({invoice, small, large, otherContact, used, document("inv2", DocumentKind::invoice, DocumentStatus::awaitingPayment)});
    ApplyCreditDialog *dialog = openApply(invoice);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->candidateField()->isVisibleTo(dialog->dialog()); }, 5000));
    EXPECT_EQ(dialog->dialog()->title(), "Apply an available credit");
    EXPECT_FALSE(dialog->applyButton()->isEnabled());

    pick(dialog->candidateField(), QStringLiteral("N-cn1"));
    EXPECT_EQ(dialog->amountField()->text(), "50.00");
    // A second pick replaces the amount proposed for the first, so 50.00 must not linger.
    pick(dialog->candidateField(), QStringLiteral("N-cn2"));
    EXPECT_EQ(dialog->amountField()->text(), "80.00");
    EXPECT_TRUE(dialog->applyButton()->isEnabled());
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/apply_credit_1280_light").isEmpty());

    click(dialog->applyButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Credit applied")));
    const tk::Json body = lastBody(QStringLiteral("payments.applyCredit"));
    EXPECT_EQ(body["creditDocumentId"], "cn2");
    EXPECT_EQ(body["targetDocumentId"], "inv");
    EXPECT_EQ(body["amountMinor"], 8'000);
}

// The roles swap here: the document the dialog was opened on is the credit and the picked one the
// target. The note has 3,000 left against 8,000 owed, so 30.00 is proposed.
TEST_F(SettlementDialogsTest, OpenedOnACreditNoteTheNoteIsTheCredit)
{
    TradeDocument note = document("cn", DocumentKind::creditNote, DocumentStatus::awaitingPayment, 3'000);
    TradeDocument invoice = document("inv", DocumentKind::invoice, DocumentStatus::awaitingPayment, 8'000);
    serve({note, invoice});
    ApplyCreditDialog *dialog = openApply(note);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Apply credit to a document");
    EXPECT_EQ(dialog->dialog()->subtitle(), "N-cn · AED 30.00 available");
    pick(dialog->candidateField(), QStringLiteral("N-inv"));
    EXPECT_EQ(dialog->amountField()->text(), "30.00");
    click(dialog->applyButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Credit applied")));
    EXPECT_EQ(lastBody(QStringLiteral("payments.applyCredit"))["creditDocumentId"], "cn");
    EXPECT_EQ(lastBody(QStringLiteral("payments.applyCredit"))["targetDocumentId"], "inv");
}

// The bill is there to show that a further open document does not count as a credit. The message
// takes the place of the candidate field, and the apply button stays disabled.
TEST_F(SettlementDialogsTest, WithoutUnusedCreditsThereIsNothingToApply)
{
    TradeDocument invoice = document("inv", DocumentKind::invoice, DocumentStatus::awaitingPayment, 8'000);
    serve({invoice, document("bill", DocumentKind::bill, DocumentStatus::awaitingPayment)});
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope look(dark);
        ApplyCreditDialog *dialog = openApply(invoice);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->noCandidates()->isVisibleTo(dialog->dialog()));
        EXPECT_EQ(dialog->noCandidates()->text(), "This contact has no unused credits.");
        EXPECT_FALSE(dialog->candidateField()->isVisibleTo(dialog->dialog()));
        EXPECT_FALSE(dialog->applyButton()->isEnabled());
        EXPECT_FALSE(oz::test::snapshot(&navigator, dark ? "accounting/apply_credit_none_1280_dark"
                                                         : "accounting/apply_credit_none_1280_light").isEmpty());
        // waitForDialog accepts whichever dialog is last in the overlay, so the old one has to be
        // gone before the next round or it could be taken for the new one.
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

} // namespace
} // namespace oz::accounting
