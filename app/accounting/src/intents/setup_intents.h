#pragma once
// What the setup page asks of the books: complete the setup with the answers given, make the
// sample company, or upload books kept on this computer. This header also brings the setup's
// records.
#include "accounting/src/data/local_books/local_books.h"
#include "accounting/src/services/settings_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<> completeBooksSetup(tk::Ref ref, SetupInput input);
[[nodiscard]] QCoro::Task<> createSampleBooks(tk::Ref ref);
// Sends `local` to the scope's books, `progress` told the share sent; a notice when the file
// could not be set aside afterwards (the books went up all the same).
[[nodiscard]] QCoro::Task<std::optional<QString>> uploadLocalBooks(tk::Ref ref, LocalBooks local, std::function<void(double)> progress);

} // namespace oz::accounting
