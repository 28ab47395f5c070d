#pragma once
// What every piece of accounting state rests on, in the accounting module's own provider
// container: the session that the container must be given, the one Books of the container,
// and live() for providers that reload when their tables change.
//
//   tk::ProviderContainer scope({sessionProvider.overrideWithValue(session)});
//   inline const tk::StreamProvider<Settings> settingsProvider{[](tk::Ref ref) {
//       return live<Settings>(ref, {"settings"}, [books = ref.watch(booksProvider)] { return loadSettings(books); });
//   }};
#include "accounting/src/services/books.h"
#include "accounting/src/session/accounting_session.h"

#include <toolkit/state/provider.h>

#include <memory>

namespace oz::accounting {

// Every scope overrides it with its session; reading it otherwise fails with
// tk::UnimplementedError "AccountingModule provides the session".
inline const auto sessionProvider =
    tk::Provider<AccountingSession>::required("AccountingModule provides the session", {.name = "sessionProvider"});

[[nodiscard]] std::shared_ptr<Books> openBooks(tk::Ref ref);

// The scope's books, built once from the session, their socket connecting in the background.
// Disposing the scope closes them: the socket at once, then the client's streams and its HTTP
// client. A scope that makes and connects its books itself (the scan inbox) overrides this
// provider with them and closes them itself.
inline const tk::Provider<std::shared_ptr<Books>> booksProvider{&openBooks, {.name = "booksProvider"}};

// A live stream of `loader`'s values on the scope's books client (BooksApi::watch). Every
// failed load reaches the provider: after a value it keeps that value beside the error, so a
// screen can tell that what it shows may be stale.
template<class T>
[[nodiscard]] tk::Stream<T> live(tk::Ref ref, ChangeSet tables, std::function<QCoro::Task<T>()> loader)
{
    return ref.watch(booksProvider)->api().watch<T>(std::move(tables), std::move(loader), LiveErrors::always);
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
