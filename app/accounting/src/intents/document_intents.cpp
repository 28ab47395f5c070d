/*
 * Checks what the document pages hold and passes it to the books' services. Where an action has a
 * refusal function, its intent runs that first through throwIfRefused, so a refused action never
 * reaches a service. The optionals the refusal has tested are then dereferenced without another
 * test, so the check must stay ahead of them. Each intent takes its own shared pointer to the
 * books from the scope and awaits the service on it.
 */
#include "accounting/src/intents/document_intents.h"

#include "accounting/src/domain/document_facts.h"
#include "accounting/src/intents/refusal.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace oz::accounting {

// Two awaits in a row, not one fetch: if either throws, the caller gets no start at all. With no
// id, the bundle stays empty and only the settings are asked for.
QCoro::Task<DocumentEditorStart> loadDocumentEditor(tk::Ref ref, std::optional<QString> documentId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    DocumentEditorStart start;
    start.settings = co_await books->settings().load();
    if (documentId)
        start.bundle = co_await books->documents().load(std::move(*documentId));
    co_return start;
}

QCoro::Task<DocumentLineDefaults> documentLineDefaults(tk::Ref ref, bool purchase)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    DocumentLineDefaults defaults;
    defaults.accountId =
        co_await books->settings().accountIdFor(purchase ? SystemAccountRole::defaultPurchases : SystemAccountRole::defaultSales);
    const std::vector<Account> chart = co_await books->reports().accounts();
    // The tax code stays none when the chart holds no account with that id or the account has no
    // default code; the line still gets its account id.
    for (const Account &account : chart)
        if (account.id == defaults.accountId)
            defaults.taxCodeId = account.defaultTaxCodeId;
    co_return defaults;
}

QCoro::Task<QString> defaultBankAccountId(tk::Ref ref)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->settings().accountIdFor(SystemAccountRole::defaultBank);
}

std::optional<QString> draftRefusal(const DocumentInput &document)
{
    for (const DocumentLineInput &line : document.lines)
        if (line.accountId.isEmpty())
            return QStringLiteral("Every line needs an account.");
    return std::nullopt;
}

QCoro::Task<QString> saveDocumentDraft(tk::Ref ref, DocumentInput document)
{
    throwIfRefused(draftRefusal(document));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->documents().saveDraft(std::move(document));
}

QCoro::Task<QString> saveAndPostDocument(tk::Ref ref, DocumentInput document)
{
    throwIfRefused(draftRefusal(document));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    const TradeDocument posted = co_await books->documents().saveAndPost(std::move(document));
    co_return posted.id;
}

// The first page over the limit is the one named; a page of exactly kMaxFileBytes passes. The
// integer division prints whole megabytes: a limit of 5242880 bytes would read 5 MB. The number is
// put into the literal before the name is joined on, so a %1 in a file name is left as it is.
std::optional<QString> scanRefusal(const std::vector<ScanUpload> &pages)
{
    if (pages.empty())
        return QStringLiteral("There is no page to read.");
    for (const ScanUpload &page : pages)
        if (page.data.size() > ScanUpload::kMaxFileBytes)
            return page.name + QStringLiteral(" is larger than %1 MB and can't be scanned.").arg(ScanUpload::kMaxFileBytes / (1024 * 1024));
    return std::nullopt;
}

QCoro::Task<BillScan> scanBillPages(tk::Ref ref, std::vector<ScanUpload> pages)
{
    throwIfRefused(scanRefusal(pages));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->billScan().scan(std::move(pages));
}

QCoro::Task<SentScan> scanAndSendBillPages(tk::Ref ref, std::vector<ScanUpload> pages)
{
    throwIfRefused(scanRefusal(pages));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->billScan().scanAndSend(std::move(pages));
}

std::optional<QString> postRefusal(const TradeDocument &document)
{
    if (document.status != DocumentStatus::draft)
        return QStringLiteral("Only a draft can be posted.");
    return std::nullopt;
}

std::optional<QString> voidRefusal(const TradeDocument &document)
{
    if (document.status == DocumentStatus::voided)
        return QStringLiteral("The document is already void.");
    return std::nullopt;
}

std::optional<QString> deleteRefusal(const TradeDocument &document)
{
    if (document.status != DocumentStatus::draft)
        return QStringLiteral("Only a draft can be deleted.");
    return std::nullopt;
}

// Takes the whole document, not just an id, because the refusal reads its status; only the id is
// sent on. That status is the one the caller's copy holds, not one fetched anew.
QCoro::Task<> postTradeDocument(tk::Ref ref, TradeDocument document)
{
    throwIfRefused(postRefusal(document));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    (void)co_await books->documents().post(std::move(document.id));
}

QCoro::Task<> voidTradeDocument(tk::Ref ref, TradeDocument document)
{
    throwIfRefused(voidRefusal(document));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->documents().voidDocument(std::move(document.id));
}

QCoro::Task<> deleteDocumentDraft(tk::Ref ref, TradeDocument document)
{
    throwIfRefused(deleteRefusal(document));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->documents().deleteDraft(std::move(document.id));
}

QCoro::Task<QString> duplicateTradeDocument(tk::Ref ref, QString documentId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->documents().duplicate(std::move(documentId));
}

QCoro::Task<DocumentBundle> loadDocumentBundle(tk::Ref ref, QString documentId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->documents().load(std::move(documentId));
}

std::optional<QString> paymentRefusal(const DocumentPayment &payment)
{
    // The order matters: the amount is dereferenced only once it is known to be there. None, 0 and
    // -500 are refused; 1 passes if an account is chosen.
    if (!payment.amountMinor || *payment.amountMinor < 1 || !payment.accountId)
        return QStringLiteral("Enter an amount and choose an account.");
    return std::nullopt;
}

QCoro::Task<> recordDocumentPayment(tk::Ref ref, DocumentPayment payment)
{
    throwIfRefused(paymentRefusal(payment));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // One allocation takes the full amount, so a payment of 2500 sends 2500 against this document
    // and passes no on-account part, unlike recordContactPayment.
    std::vector<AllocationInput> allocations{{.documentId = std::move(payment.documentId), .amountMinor = *payment.amountMinor}};
    co_await books->payments().record(std::move(allocations), std::move(*payment.accountId), payment.date, std::move(payment.reference));
}

std::optional<QString> creditRefusal(const CreditApplication &application)
{
    if (!application.amountMinor || application.creditId.isEmpty() || application.targetId.isEmpty())
        return QStringLiteral("Choose a document and enter an amount.");
    return std::nullopt;
}

QCoro::Task<> applyDocumentCredit(tk::Ref ref, CreditApplication application)
{
    throwIfRefused(creditRefusal(application));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->payments().applyCredit(*application.amountMinor, std::move(application.creditId), application.date,
                                           std::move(application.targetId));
}

namespace {

qint64 allocationsSum(const std::vector<AllocationInput> &allocations)
{
    // The start value is a qint64 because accumulate keeps its running total in that type; a plain
    // 0 would add up in int and lose large sums. An empty list gives 0.
    return std::accumulate(allocations.begin(), allocations.end(), qint64(0),
                           [](qint64 sum, const AllocationInput &allocation) { return sum + allocation.amountMinor; });
}

} // namespace

qint64 OnAccountAllocation::allocatedMinor() const
{
    return allocationsSum(allocations);
}

std::optional<QString> allocationRefusal(const OnAccountAllocation &allocation)
{
    if (allocation.allocations.empty())
        return QStringLiteral("Enter an amount against at least one ") +
               (allocation.payment.received ? QStringLiteral("invoice") : QStringLiteral("bill")) + QLatin1Char('.');
    // Equality passes, so all the money may be used: with 500 on account, 300 and 200 go through,
    // while 300 and 250 make 550 and are refused.
    if (allocation.allocatedMinor() > allocation.payment.unallocatedMinor)
        return QStringLiteral("Only ") + allocation.money.format(allocation.payment.unallocatedMinor) + QStringLiteral(" is on account.");
    return std::nullopt;
}

QCoro::Task<> allocateOnAccount(tk::Ref ref, OnAccountAllocation allocation)
{
    throwIfRefused(allocationRefusal(allocation));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->payments().allocate(std::move(allocation.allocations), allocation.date, std::move(allocation.payment.id));
}

qint64 ContactPayment::allocatedMinor() const
{
    return allocationsSum(allocations);
}

// The last check dereferences amountMinor, which the second has shown to be present, so their
// order must stay. With 10000 received, allocations of 6000 and 5000 add up to 11000 and are
// refused; no allocations at all are allowed.
std::optional<QString> contactPaymentRefusal(const ContactPayment &payment)
{
    if (!payment.contactId)
        return QStringLiteral("Choose the ") + (payment.received ? QStringLiteral("customer") : QStringLiteral("supplier")) +
               QLatin1Char('.');
    if (!payment.amountMinor || *payment.amountMinor < 1)
        return QStringLiteral("Enter the amount.");
    if (!payment.bankAccountId)
        return QStringLiteral("Choose the bank or cash account.");
    if (payment.allocatedMinor() > *payment.amountMinor)
        return QStringLiteral("You applied ") + payment.money.format(payment.allocatedMinor()) + QStringLiteral(", more than the ") +
               payment.money.format(*payment.amountMinor) + (payment.received ? QStringLiteral(" received.") : QStringLiteral(" paid."));
    return std::nullopt;
}

QCoro::Task<> recordContactPayment(tk::Ref ref, ContactPayment payment)
{
    throwIfRefused(contactPaymentRefusal(payment));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // Worked out before the call below moves the allocations away. An amount of 10000 with 7000
    // allocated leaves 3000 on account; with none allocated the full 10000 is held. The refusal
    // keeps the result from going below 0.
    const qint64 onAccount = *payment.amountMinor - payment.allocatedMinor();
    co_await books->payments().record(std::move(payment.allocations), std::move(*payment.bankAccountId), payment.date,
                                      std::move(payment.reference),
                                      {.contactId = std::move(payment.contactId), .onAccountMinor = onAccount, .received = payment.received});
}

std::vector<SettlementUndo> settlementUndos(DocumentKind kind, const AllocationView &allocation)
{
    // Tested before the document's kind, so an applied credit can only be removed, whatever it is
    // applied to; a credit document's own payments get past this and are offered the void alone.
    if (allocation.isCredit)
        return {SettlementUndo::removeCredit};
    if (isCredit(kind))
        return {SettlementUndo::voidPayment};
    return {SettlementUndo::unallocate, SettlementUndo::voidPayment};
}

std::optional<QString> settlementRefusal(DocumentKind kind, const AllocationView &allocation, SettlementUndo undo)
{
    const std::vector<SettlementUndo> offered = settlementUndos(kind, allocation);
    // The list goes by kind and isCredit alone, so it can offer a void for an allocation without a
    // payment id. This catches that case, and undoDocumentSettlement relies on it when it
    // dereferences paymentId.
    const bool noPayment = undo == SettlementUndo::voidPayment && !allocation.paymentId;
    if (std::find(offered.begin(), offered.end(), undo) == offered.end() || noPayment)
        return QStringLiteral("That cannot be undone this way.");
    return std::nullopt;
}

QCoro::Task<> undoDocumentSettlement(tk::Ref ref, DocumentKind kind, AllocationView allocation, SettlementUndo undo)
{
    throwIfRefused(settlementRefusal(kind, allocation, undo));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // A reference into the books, good only while the shared pointer above is held, which it is
    // through each await.
    PaymentService &payments = books->payments();
    switch (undo) {
    case SettlementUndo::removeCredit:
        co_await payments.removeCreditAllocation(std::move(allocation.id));
        break;
    case SettlementUndo::unallocate:
        co_await payments.removeAllocation(std::move(allocation.id));
        break;
    // The other two undo this one allocation by its own id; this one acts on the payment behind
    // it, by the payment's id.
    case SettlementUndo::voidPayment:
        co_await payments.voidPayment(std::move(*allocation.paymentId));
        break;
    }
}

} // namespace oz::accounting
