// BooksBackup::read, apart from the checks in books_backup.cpp so that the backup fuzz target
// compiles those without a coroutine (clang 14 cannot build coroutines with debug information).
#include "accounting/src/services/books_backup.h"

namespace oz::accounting {

QCoro::Task<BooksBackup> BooksBackup::read(QString path, QString organizationId)
{
    co_return fromBytes(fileBytes(path), organizationId);
}

} // namespace oz::accounting
