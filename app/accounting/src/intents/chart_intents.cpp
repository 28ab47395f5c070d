/*
 * Saves and deletes accounts of the chart, holding the books in a local shared pointer during the
 * call and leaving it to the chart service to refuse an account, as no check is made here.
 */
#include "accounting/src/intents/chart_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<QString> saveChartAccount(tk::Ref ref, AccountInput account)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->chart().saveAccount(std::move(account));
}

QCoro::Task<> deleteChartAccount(tk::Ref ref, QString accountId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->chart().deleteAccount(std::move(accountId));
}

} // namespace oz::accounting
