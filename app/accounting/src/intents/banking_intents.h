#pragma once
// What the cash & banking pages ask of the books: add a bank or cash account, move money between
// two of them, and load, finish or undo a reconciliation. An action with a rule has a pure
// refusal (the sentence a page shows instead of sending; none when it may go), and each action
// is one coroutine on the scope's books that a page runs through runGuarded. The intents check
// their refusal again and throw it as an AccountingException, so no page can send past it.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/reconciliation.h"
#include "accounting/src/services/banking_service.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/ref.h>
#include <toolkit/state/stream_provider.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

// A transfer as the dialog holds it; an amount that does not read as one is none.
struct TransferDraft {
    std::optional<QString> fromAccountId;
    std::optional<QString> toAccountId;
    std::optional<qint64> amountMinor;
    QDate date;
    QString memo;

    friend bool operator==(const TransferDraft &, const TransferDraft &) = default;
};

// "Choose both accounts and an amount." while either account or the amount is missing.
[[nodiscard]] std::optional<QString> transferRefusal(const TransferDraft &draft);
// Posts the transfer entry.
[[nodiscard]] QCoro::Task<> transferFunds(tk::Ref ref, TransferDraft draft);

// A new bank or cash account; an opening balance of 0 posts none. The server refuses a code
// already taken.
struct BankAccountDraft {
    QString code;
    QString name;
    AccountSubtype subtype = AccountSubtype::bank;
    qint64 openingMinor = 0;
    QDate openingDate;

    friend bool operator==(const BankAccountDraft &, const BankAccountDraft &) = default;
};

// The new account's id.
[[nodiscard]] QCoro::Task<QString> addBankAccount(tk::Ref ref, BankAccountDraft draft);

// A statement being reconciled: the closing balance typed (none while it does not read as an
// amount), what earlier statements cleared and the lines ticked, with their net sum.
struct ReconcileDraft {
    QString accountId;
    QDate statementDate;
    std::optional<qint64> statementBalanceMinor;
    qint64 reconciledMinor = 0;
    QStringList tickedLineIds;
    qint64 tickedMinor = 0;

    friend bool operator==(const ReconcileDraft &, const ReconcileDraft &) = default;
};

// The statement's balance less the cleared balance; none while the balance is not an amount.
[[nodiscard]] std::optional<qint64> reconcileDifference(const ReconcileDraft &draft);
// "Must be zero to finish" while the difference is not zero (or the balance not an amount).
[[nodiscard]] std::optional<QString> reconcileRefusal(const ReconcileDraft &draft);
// Marks the ticked lines reconciled against the statement; the reconciliation's id.
[[nodiscard]] QCoro::Task<QString> finishReconciliation(tk::Ref ref, ReconcileDraft draft);
[[nodiscard]] QCoro::Task<> undoReconciliation(tk::Ref ref, QString reconciliationId);

// What a statement date shows: the account's lines not yet reconciled up to it, and the
// balance earlier statements cleared.
struct ReconcileLines {
    std::vector<UnreconciledLine> lines;
    qint64 reconciledMinor = 0;
};

// The account whose lines up to the statement date a reconciliation shows.
struct ReconcileLinesKey {
    QString accountId;
    QDate statementDate;

    friend bool operator==(const ReconcileLinesKey &, const ReconcileLinesKey &) = default;
};

[[nodiscard]] inline size_t qHash(const ReconcileLinesKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.accountId, key.statementDate);
}

// Loaded as a page follows it and let go once none does, so the late answer of a date the
// page has left is dropped with it; a refresh loads again, keeping the lines shown meanwhile.
extern const tk::Family<ReconcileLinesKey, tk::FutureProvider<ReconcileLines>> reconcileLinesProvider;

// The account's reconciliations, newest first, again whenever the server reports a change.
extern const tk::Family<QString, tk::StreamProvider<std::vector<Reconciliation>>> reconciliationsProvider;

} // namespace oz::accounting
