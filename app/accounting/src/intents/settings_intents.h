#pragma once
// What the book settings page asks of the books: save the settings as the form holds them.
#include "accounting/src/domain/book_settings.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<> saveBookSettings(tk::Ref ref, BookSettings settings);

} // namespace oz::accounting
