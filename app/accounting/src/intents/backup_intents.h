#pragma once
// What the data part of the book settings asks of the books: export them to a file, read a
// backup file back and check it, restore from it, and erase everything. Restoring and erasing
// write a safety copy of the books first and answer where it is; the server holds the rules
// of each (who may restore, which typed name erases), so these have no refusal of their own.
// This header also brings the checked backup the restore dialog shows.
#include "accounting/src/services/books_backup.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<> exportBooks(tk::Ref ref, QString path);
// The file at `path`, checked against the organization that has the books open; fails with an
// AccountingException whose message the user is shown.
[[nodiscard]] QCoro::Task<BooksBackup> readBackup(tk::Ref ref, QString path);
// Whether the server lets this organization take another's books; a failure of the question
// counts as no.
[[nodiscard]] QCoro::Task<bool> foreignRestoreAllowed(tk::Ref ref);
// The safety copy's path.
[[nodiscard]] QCoro::Task<QString> restoreBooks(tk::Ref ref, BooksBackup backup);
// Erases every record of the books when `typed` is the name the server asks for; the safety
// copy's path.
[[nodiscard]] QCoro::Task<QString> eraseBooks(tk::Ref ref, QString typed);

} // namespace oz::accounting
