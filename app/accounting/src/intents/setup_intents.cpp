/*
 * Runs the setup page's choices against the books, each as a task started and then awaited while
 * this coroutine holds the books.
 */
#include "accounting/src/intents/setup_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<> completeBooksSetup(tk::Ref ref, SetupInput input)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    auto completing = books->settings().completeSetup(std::move(input));
    co_await completing;
}

QCoro::Task<> createSampleBooks(tk::Ref ref)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    auto creating = books->settings().createSampleCompany();
    co_await creating;
}

QCoro::Task<std::optional<QString>> uploadLocalBooks(tk::Ref ref, LocalBooks local, std::function<void(double)> progress)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // upload() works on `local` and on an API reference borrowed from the books; both `local` and
    // the shared_ptr stay in this coroutine's frame until the await ends.
    auto uploading = local.upload(apiOf(*books), std::move(progress));
    co_return co_await uploading;
}

} // namespace oz::accounting
