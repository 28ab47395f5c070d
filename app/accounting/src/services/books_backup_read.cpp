// BooksBackup::read, apart from the checks in books_backup.cpp so that the backup fuzz target
// compiles those without a coroutine (clang 14 cannot build coroutines with debug information).
#include "accounting/src/services/books_backup.h"

#include "core/api/reply_decoding.h"

namespace oz::accounting {

QCoro::Task<BooksBackup> BooksBackup::read(QString path, QString organizationId)
{
    // A backup may be tens of megabytes: read and checked away from the GUI thread, which gets
    // the checked backup (or the failure) back.
    return onWorkerThread([path = std::move(path), organizationId = std::move(organizationId)] {
        return fromBytes(fileBytes(path), organizationId);
    });
}

} // namespace oz::accounting
