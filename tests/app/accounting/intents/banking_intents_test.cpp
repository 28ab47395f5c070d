/*
 * Checks when a transfer between accounts or a bank reconciliation is refused before anything is
 * sent. Plain functions decide on the draft alone and give the message or none, and the tables
 * cover those. The last test then runs the intents themselves, to show that they ask the same rule
 * before they touch the books. Amounts are whole minor units, so 5000 is 50.00 in a currency with
 * two decimals.
 */
#include "accounting/src/intents/banking_intents.h"

#include "refusal_of.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

const QDate kDay(2026, 3, 14);

struct TransferCase {
    const char *name;
    TransferDraft draft;
    // None when the draft may be sent on.
    std::optional<QString> refusal;
};

TEST(BankingIntents, ATransferNeedsBothAccountsAndAnAmount)
{
    const QString missing = QStringLiteral("Choose both accounts and an amount.");
    // A complete draft; each variant below differs from it in one field, so a refusal can have
    // only one cause.
    const TransferDraft full{.fromAccountId = QStringLiteral("bank"), .toAccountId = QStringLiteral("cash"), .amountMinor = 5000, .date = kDay};
    TransferDraft noFrom = full;
    noFrom.fromAccountId.reset();
    TransferDraft noTo = full;
    noTo.toAccountId.reset();
    TransferDraft noAmount = full;
    // No amount at all is how a draft holds text that could not be read as one. That is not the
    // same as zero, which is let through here.
    noAmount.amountMinor.reset();
    TransferDraft zero = full;
    zero.amountMinor = 0;
    TransferDraft sameAccount = full;
    sameAccount.toAccountId = QStringLiteral("bank");
    // The server decides a zero amount and the same account twice.
    for (const TransferCase &each : {TransferCase{"full", full, std::nullopt}, TransferCase{"no_from", noFrom, missing},
                                     TransferCase{"no_to", noTo, missing}, TransferCase{"amount_unreadable", noAmount, missing},
                                     TransferCase{"zero_amount", zero, std::nullopt},
                                     TransferCase{"same_account", sameAccount, std::nullopt},
                                     TransferCase{"nothing", TransferDraft{}, missing}}) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(transferRefusal(each.draft), each.refusal);
    }
}

struct ReconcileCase {
    const char *name;
    // None when the typed balance could not be read; there is then no difference either, and
    // finishing is refused.
    std::optional<qint64> statement;
    qint64 reconciled;
    qint64 ticked;
    std::optional<qint64> difference;
    bool refused;
};

// The difference is the statement balance less what was reconciled before and what is ticked now:
// 15000 - 10000 - 7000 = -2000. Money going out is ticked as a negative amount, so 8000 - 10000 +
// 2000 gives 0. A balance below zero is allowed as long as the sum comes out even.
TEST(BankingIntents, AReconciliationFinishesOnlyAtADifferenceOfZero)
{
    for (const ReconcileCase &each : {ReconcileCase{"balanced", 15000, 10000, 5000, 0, false},
                                      ReconcileCase{"nothing_ticked_yet", 15000, 10000, 0, 5000, true},
                                      ReconcileCase{"ticked_too_much", 15000, 10000, 7000, -2000, true},
                                      ReconcileCase{"money_out_ticked", 8000, 10000, -2000, 0, false},
                                      ReconcileCase{"overdrawn_statement", -300, 0, -300, 0, false},
                                      ReconcileCase{"balance_unreadable", std::nullopt, 0, 0, std::nullopt, true}}) {
        SCOPED_TRACE(each.name);
        const ReconcileDraft draft{.accountId = QStringLiteral("bank"), .statementDate = kDay, .statementBalanceMinor = each.statement,
                                   .reconciledMinor = each.reconciled, .tickedMinor = each.ticked};
        EXPECT_EQ(reconcileDifference(draft), each.difference);
        EXPECT_EQ(reconcileRefusal(draft), each.refused ? std::optional(QStringLiteral("Must be zero to finish")) : std::nullopt);
    }
}

// The scope has no session, so reaching the books would fail otherwise: the refusal comes first.
TEST(BankingIntents, AnIntentRefusesWhatItsRefusalRefusesWithoutReachingTheBooks)
{
    tk::ProviderContainer scope;
    // Only the source account is missing, which is enough for the refusal.
    EXPECT_EQ(refusalOf(transferFunds(scope.ref(), TransferDraft{.toAccountId = QStringLiteral("cash"), .amountMinor = 100})),
              QStringLiteral("Choose both accounts and an amount."));
    // A statement balance with nothing set against it leaves a difference, so finishing has to be
    // refused.
    EXPECT_EQ(refusalOf(finishReconciliation(scope.ref(), ReconcileDraft{.statementBalanceMinor = 100})),
              QStringLiteral("Must be zero to finish"));
}

} // namespace
} // namespace oz::accounting
