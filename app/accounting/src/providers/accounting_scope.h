#pragma once
// What every piece of accounting state rests on, in the accounting module's own provider
// container: the session that the container must be given, the one books client of the
// container, and live() for providers that reload when their tables change.
//
//   tk::ProviderContainer scope({sessionProvider.overrideWithValue(session)});
//   inline const tk::StreamProvider<Settings> settingsProvider{[](tk::Ref ref) {
//       return live<Settings>(ref, {"settings"}, [api = ref.watch(booksApiProvider)] { return loadSettings(api); });
//   }};
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/session/accounting_session.h"

#include <toolkit/state/provider.h>

#include <memory>

namespace oz::accounting {

// Every scope overrides it with its session; reading it otherwise fails with
// tk::UnimplementedError "AccountingModule provides the session".
inline const auto sessionProvider =
    tk::Provider<AccountingSession>::required("AccountingModule provides the session", {.name = "sessionProvider"});

[[nodiscard]] std::shared_ptr<BooksApi> openBooksApi(tk::Ref ref);

// The scope's books client, built once from the session with its socket connecting in the
// background. Disposing the scope closes it: the socket at once, then its streams and its HTTP
// client. A scope that makes and connects its client itself (the scan inbox) overrides this
// provider with it and closes it itself.
inline const tk::Provider<std::shared_ptr<BooksApi>> booksApiProvider{&openBooksApi, {.name = "booksApiProvider"}};

// A live stream of `loader`'s values on the scope's client (BooksApi::watch).
template<class T>
[[nodiscard]] tk::Stream<T> live(tk::Ref ref, ChangeSet tables, std::function<QCoro::Task<T>()> loader)
{
    return ref.watch(booksApiProvider)->watch<T>(std::move(tables), std::move(loader));
}

} // namespace oz::accounting
