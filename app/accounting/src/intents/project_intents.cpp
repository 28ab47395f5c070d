/*
 * Saves and deletes projects through the books' directory service. Each coroutine holds its own
 * shared_ptr to the books across the await, so they stay alive until the service answers.
 */
#include "accounting/src/intents/project_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<QString> saveBooksProject(tk::Ref ref, ProjectInput project)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->directory().saveProject(std::move(project));
}

QCoro::Task<> deleteBooksProject(tk::Ref ref, QString projectId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->directory().deleteProject(std::move(projectId));
}

} // namespace oz::accounting
