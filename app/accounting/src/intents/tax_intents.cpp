/*
 * Sends the tax dialogs' changes to the books: filing and payments go to the tax service, tax
 * codes to the chart service. Whatever filing a return or saving a tax code yields is discarded,
 * so callers learn only that the call finished or threw.
 */
#include "accounting/src/intents/tax_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<> fileTaxReturn(tk::Ref ref, DateSpan span, std::optional<QString> reference)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    (void)co_await books->tax().file(std::move(span), std::move(reference));
}

QCoro::Task<> recordTaxPayment(tk::Ref ref, QString returnId, QString accountId, QDate date)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->tax().recordPayment(std::move(returnId), std::move(accountId), date);
}

QCoro::Task<> saveTaxCode(tk::Ref ref, TaxCodeInput input)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    (void)co_await books->chart().saveTaxCode(std::move(input));
}

} // namespace oz::accounting
