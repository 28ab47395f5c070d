/*
 * Carries budget changes to the budget service. Each coroutine holds the books in a local shared
 * pointer, so they stay alive until its call has ended, and errors from the service pass through
 * to the caller.
 */
#include "accounting/src/intents/budget_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<QString> saveBudget(tk::Ref ref, std::optional<Budget> stored, QString name, int fiscalYear)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // The presence of a stored budget alone chooses the branch. The fiscal year matters only for a
    // new one; a rename ignores it.
    if (!stored)
        co_return co_await books->budgets().create(std::move(name), fiscalYear);
    co_await books->budgets().rename(stored->id, std::move(name));
    // Answered from the stored record, so that both branches give the caller the budget's id.
    co_return stored->id;
}

QCoro::Task<> removeBudget(tk::Ref ref, QString budgetId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->budgets().deleteBudget(std::move(budgetId));
}

QCoro::Task<> setBudgetAmounts(tk::Ref ref, QString budgetId, QString accountId, std::vector<qint64> months)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->budgets().setAmounts(std::move(budgetId), std::move(accountId), std::move(months));
}

QCoro::Task<> fillBudget(tk::Ref ref, QString budgetId, int sourceFiscalYear, double upliftPercent)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->budgets().fillFromActuals(std::move(budgetId), sourceFiscalYear, upliftPercent);
}

} // namespace oz::accounting
