#include "accounting/src/providers/accounting_scope.h"

#include <toolkit/async/launch.h>

namespace oz::accounting {
namespace {

// Keeps the books alive until their client has shut down.
QCoro::Task<> closeAndRelease(std::shared_ptr<Books> books)
{
    auto closing = books->close();
    co_await closing;
}

} // namespace

std::shared_ptr<Books> openBooks(tk::Ref ref)
{
    auto books = Books::connect(ref.watch(sessionProvider));
    books->api().connect();
    ref.onDispose([books] { tk::launch(nullptr, closeAndRelease(books)); });
    return books;
}

} // namespace oz::accounting
