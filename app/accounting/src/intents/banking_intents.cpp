/*
 * Checks drafts and passes them to the banking service of the books in scope. The refusals are
 * pure functions shared by pages and actions: an action calls its refusal first, and only then
 * reads the optionals of the draft. Reconciling starts from the lines and cleared balance loaded
 * by the provider below, which a page puts into a draft whose difference must reach zero before it
 * can be finished.
 */
#include "accounting/src/intents/banking_intents.h"

#include "accounting/src/intents/refusal.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

std::optional<QString> transferRefusal(const TransferDraft &draft)
{
    // The tests ask whether a value is present, not what it is, so an amount of 0 counts as given.
    if (!draft.fromAccountId || !draft.toAccountId || !draft.amountMinor)
        return QStringLiteral("Choose both accounts and an amount.");
    return std::nullopt;
}

QCoro::Task<> transferFunds(tk::Ref ref, TransferDraft draft)
{
    // Must stay ahead of the call below: past this line both accounts and the amount hold values,
    // which makes dereferencing them valid.
    throwIfRefused(transferRefusal(draft));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    (void)co_await books->banking().transfer(std::move(*draft.fromAccountId), std::move(*draft.toAccountId), *draft.amountMinor,
                                             draft.date, std::move(draft.memo));
}

QCoro::Task<QString> addBankAccount(tk::Ref ref, BankAccountDraft draft)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->banking().createAccount(std::move(draft.code), std::move(draft.name), draft.subtype, draft.openingMinor,
                                                      draft.openingDate);
}

std::optional<qint64> reconcileDifference(const ReconcileDraft &draft)
{
    if (!draft.statementBalanceMinor)
        return std::nullopt;
    // In minor units, a statement of 100000 with 70000 cleared earlier and 30000 ticked leaves 0;
    // with only 25000 ticked it leaves 5000.
    return *draft.statementBalanceMinor - draft.reconciledMinor - draft.tickedMinor;
}

std::optional<QString> reconcileRefusal(const ReconcileDraft &draft)
{
    // An empty optional is unequal to 0, so this one test refuses a missing balance as well as a
    // real difference.
    if (reconcileDifference(draft) != 0)
        return QStringLiteral("Must be zero to finish");
    return std::nullopt;
}

QCoro::Task<QString> finishReconciliation(tk::Ref ref, ReconcileDraft draft)
{
    // A draft that passes has a balance, so the dereference below is valid.
    throwIfRefused(reconcileRefusal(draft));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->banking().reconcile(std::move(draft.accountId), draft.statementDate, *draft.statementBalanceMinor,
                                                  std::move(draft.tickedLineIds));
}

QCoro::Task<> undoReconciliation(tk::Ref ref, QString reconciliationId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->banking().undoReconciliation(std::move(reconciliationId));
}

namespace {

QCoro::Task<ReconcileLines> loadReconcileLines(tk::Ref ref, ReconcileLinesKey key)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    ReconcileLines shown;
    shown.lines = co_await books->banking().unreconciledLines(key.accountId, key.statementDate);
    // The key's account id is moved only here, in its last use; the call above still needed it.
    shown.reconciledMinor = co_await books->banking().reconciledBalance(std::move(key.accountId));
    co_return shown;
}

} // namespace

const tk::Family<ReconcileLinesKey, tk::FutureProvider<ReconcileLines>> reconcileLinesProvider{
    &loadReconcileLines, {.name = "reconcileLinesProvider", .autoDispose = true}};

// Follows the books with watch, where the one-time actions above use read.
const tk::Family<QString, tk::StreamProvider<std::vector<Reconciliation>>> reconciliationsProvider{
    [](tk::Ref ref, const QString &accountId) { return ref.watch(booksProvider)->banking().watchReconciliations(accountId); },
    {.name = "reconciliationsProvider", .autoDispose = true}};

} // namespace oz::accounting
