#pragma once
// What every piece of accounting state rests on, in the accounting module's own provider
// container: the session that the container must be given, the one Books of the container,
// and live() for providers that reload when their tables change. Providers are declared here
// and in the other provider headers, and built in their .cpp files with these helpers:
//
//   tk::ProviderContainer scope({sessionProvider.overrideWithValue(session)});
//   const tk::StreamProvider<Settings> settingsProvider{[](tk::Ref ref) {
//       return liveBooks<Settings>(ref, {"settings"}, [](Books &books) { return books.settings().load(); });
//   }};
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/session/accounting_session.h"

#include <toolkit/state/provider.h>

#include <memory>

namespace oz::accounting {

class Books;

// Every scope overrides it with its session; reading it otherwise fails with
// tk::UnimplementedError "AccountingModule provides the session".
extern const tk::Provider<AccountingSession> sessionProvider;

// The scope's books, built once from the session, their socket connecting in the background.
// Disposing the scope closes them: the socket at once, then the client's streams and its HTTP
// client. A scope that makes and connects its books itself (the scan inbox) overrides this
// provider with them and closes them itself.
extern const tk::Provider<std::shared_ptr<Books>> booksProvider;

// The client of `books`, for code that needs it and no more of the facade (live() below), so
// that this header need not include books.h and its 22 services.
[[nodiscard]] BooksApi &apiOf(const Books &books);

// A live stream of `loader`'s values on the scope's books client (BooksApi::watch). Every
// failed load reaches the provider: after a value it keeps that value beside the error, so a
// screen can tell that what it shows may be stale.
template<class T>
[[nodiscard]] tk::Stream<T> live(tk::Ref ref, ChangeSet tables, std::function<QCoro::Task<T>()> loader)
{
    return apiOf(*ref.watch(booksProvider)).watch<T>(std::move(tables), std::move(loader), LiveErrors::always);
}

// live() with a loader that reads the scope's books: `load(books)` gives one value. The loader
// holds the books by address: the stream's state belongs to the books' own client, so it
// cannot load once they are gone, and holding them by reference from inside their client
// would make a cycle that destroys the client from within its own child.
template<class T, class Load>
[[nodiscard]] tk::Stream<T> liveBooks(tk::Ref ref, ChangeSet tables, Load load)
{
    Books *books = ref.watch(booksProvider).get();
    return live<T>(std::move(ref), std::move(tables), [books, load = std::move(load)]() -> QCoro::Task<T> { return load(*books); });
}

} // namespace oz::accounting
