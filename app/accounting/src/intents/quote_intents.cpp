/*
 * Carries the quote pages' and generate dialog's requests to the books: quotes() handles stored
 * quotes, autoQuotes() handles revisions, generated lines and generation from tasks, and
 * settings() supplies the letterhead. Each coroutine keeps a shared_ptr to the books in its frame
 * until its last await is done. The editor's path runs from loadQuoteEditor through draftRefusal
 * to saveQuote.
 */
#include "accounting/src/intents/quote_intents.h"

#include "accounting/src/intents/refusal.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<QuoteBundle> loadQuote(tk::Ref ref, QString quoteId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->quotes().load(std::move(quoteId));
}

QCoro::Task<> removeQuote(tk::Ref ref, QString quoteId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->quotes().deleteQuote(std::move(quoteId));
}

QCoro::Task<> markQuote(tk::Ref ref, QString quoteId, QuoteStatus status)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->quotes().setStatus(std::move(quoteId), status);
}

QCoro::Task<QString> invoiceQuote(tk::Ref ref, QString quoteId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->quotes().createInvoice(std::move(quoteId));
}

QCoro::Task<QString> reviseQuote(tk::Ref ref, QString quoteId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->autoQuotes().newRevision(std::move(quoteId));
}

QCoro::Task<QString> copyQuote(tk::Ref ref, QString quoteId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->quotes().duplicate(std::move(quoteId));
}

QCoro::Task<QuoteLetterhead> loadQuoteLetterhead(tk::Ref ref)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    QuoteLetterhead letterhead;
    // Settings and logo are read one after the other; if either read throws, the caller gets the
    // exception and no half-filled letterhead. The logo is optional, so that field may be empty.
    letterhead.settings = co_await books->settings().load();
    letterhead.logo = co_await books->settings().logo();
    co_return letterhead;
}

QCoro::Task<> refreshQuoteLine(tk::Ref ref, QString quoteId, QString lineId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->autoQuotes().refreshLine(std::move(quoteId), std::move(lineId));
}

QCoro::Task<> markQuoteLineReviewed(tk::Ref ref, QString quoteId, QString lineId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->autoQuotes().markReviewed(std::move(quoteId), std::move(lineId));
}

QCoro::Task<QuoteEditorStart> loadQuoteEditor(tk::Ref ref, std::optional<QString> quoteId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    QuoteEditorStart start;
    start.defaults = co_await loadTradeEditorDefaults(ref, SystemAccountRole::defaultSales);
    // No id means a new quote, so the bundle stays empty. Otherwise the id is moved into the load
    // and must not be used after it.
    if (quoteId)
        start.bundle = co_await books->quotes().load(std::move(*quoteId));
    co_return start;
}

std::optional<QString> draftRefusal(const QuoteInput &quote)
{
    // The customer is checked first, so a blank quote is refused for its customer and the missing
    // line is named only once a contact is set. Only presence is tested, not whether the contact
    // exists in the books.
    if (quote.contactId.isEmpty())
        return QStringLiteral("Choose a customer.");
    if (quote.lines.empty())
        return QStringLiteral("Add at least one line.");
    return std::nullopt;
}

QCoro::Task<QString> saveQuote(tk::Ref ref, QuoteInput quote)
{
    // Thrown before the books are touched, so a refused draft changes nothing; the page sees it on
    // awaiting the task.
    throwIfRefused(draftRefusal(quote));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->quotes().save(std::move(quote));
}

QCoro::Task<QuoteGenerateChoices> loadQuoteGenerateChoices(tk::Ref ref)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    QuoteGenerateChoices choices;
    // Both lists must arrive before the dialog gets either: an exception from projects() skips the
    // presets too.
    choices.projects = co_await books->autoQuotes().projects();
    choices.presets = co_await books->autoQuotes().transportPresets();
    co_return choices;
}

QCoro::Task<std::vector<UncoveredTask>> uncoveredTasks(tk::Ref ref, QString workspaceProjectId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->autoQuotes().uncovered(std::move(workspaceProjectId));
}

QCoro::Task<GenerateResult> generateQuote(tk::Ref ref, GenerateRequest request)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->autoQuotes().generate(std::move(request));
}

} // namespace oz::accounting
