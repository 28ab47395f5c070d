#include "accounting/src/providers/accounting_scope.h"

#include <toolkit/async/launch.h>

namespace oz::accounting {
namespace {

// Keeps the client alive until it has shut down.
QCoro::Task<> closeAndRelease(std::shared_ptr<BooksApi> api)
{
    auto closing = api->close();
    co_await closing;
}

} // namespace

std::shared_ptr<BooksApi> openBooksApi(tk::Ref ref)
{
    const AccountingSession &session = ref.watch(sessionProvider);
    auto api = std::make_shared<BooksApi>(session.baseUrl, session.token);
    api->connect();
    ref.onDispose([api] { tk::launch(nullptr, closeAndRelease(api)); });
    return api;
}

} // namespace oz::accounting
