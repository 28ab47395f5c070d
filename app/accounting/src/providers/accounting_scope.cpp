/*
 * Opens the books for a session and closes them on disposal: booksProvider runs openBooks, which
 * connects the API and registers the closing coroutine.
 */
#include "accounting/src/providers/accounting_scope.h"

#include "accounting/src/services/books.h"

#include <toolkit/async/launch.h>

namespace oz::accounting {
namespace {

// Keeps the books alive until their client has shut down.
QCoro::Task<> closeAndRelease(std::shared_ptr<Books> books)
{
    auto closing = books->close();
    co_await closing;
}

std::shared_ptr<Books> openBooks(tk::Ref ref)
{
    auto books = Books::connect(ref.watch(sessionProvider));
    books->api().connect();
    // The callback owns a shared_ptr copy and hands it to the coroutine by value, so the books
    // outlive the provider's hold until close() has finished.
    ref.onDispose([books] { tk::launch(nullptr, closeAndRelease(books)); });
    return books;
}

} // namespace

const tk::Provider<AccountingSession> sessionProvider =
    tk::Provider<AccountingSession>::required("AccountingModule provides the session", {.name = "sessionProvider"});

const tk::Provider<std::shared_ptr<Books>> booksProvider{&openBooks, {.name = "booksProvider"}};

// The reference does not keep the books alive; the caller must hold them while using it.
BooksApi &apiOf(const Books &books)
{
    return books.api();
}

} // namespace oz::accounting
