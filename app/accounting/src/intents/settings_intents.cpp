#include "accounting/src/intents/settings_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<> saveBookSettings(tk::Ref ref, BookSettings settings)
{
    // Held until the call ends, so that a module closed meanwhile cannot free them under it.
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->settings().save(std::move(settings));
}

} // namespace oz::accounting
