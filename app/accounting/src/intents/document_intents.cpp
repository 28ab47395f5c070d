#include "accounting/src/intents/document_intents.h"

#include "accounting/src/intents/refusal.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>
#include <vector>

namespace oz::accounting {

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

} // namespace oz::accounting
