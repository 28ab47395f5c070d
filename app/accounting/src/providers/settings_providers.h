#pragma once
// The book settings, the money they format amounts with, and the books file that an earlier
// version kept on this computer.
#include "accounting/src/data/local_books/local_books.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/book_settings.h"

#include <toolkit/state/future_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <optional>

namespace oz::accounting {

// Each value sets the process-wide day format before it is passed on, so typed dates are read
// by the latest loaded settings in every scope.
extern const tk::StreamProvider<BookSettings> settingsProvider;

// The settings' money; "AED" with 2 decimals while they load or when they failed.
extern const tk::Provider<Money> moneyProvider;

extern const tk::FutureProvider<std::optional<LocalBooks>> localBooksProvider;

} // namespace oz::accounting
