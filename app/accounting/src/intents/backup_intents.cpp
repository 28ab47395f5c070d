/*
 * Runs the export, restore and erase of the books as coroutines over the books the scope currently
 * provides. Restore and erase hand their work to afterSafetyCopy as a lambda and return the path
 * it answers with. The small helper coroutines take their arguments by value, so a running task
 * does not depend on the lambda that started it.
 */
#include "accounting/src/intents/backup_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/after_safety_copy.h"
#include "accounting/src/services/books.h"

#include <exception>
#include <memory>
#include <utility>

namespace oz::accounting {
namespace {

QCoro::Task<> restoreWith(std::shared_ptr<Books> books, BooksBackup backup)
{
    co_await books->restoreFrom(std::move(backup));
}

QCoro::Task<> eraseWith(std::shared_ptr<Books> books, QString typed)
{
    (void)co_await books->eraseAll(std::move(typed));
}

} // namespace

QCoro::Task<> exportBooks(tk::Ref ref, QString path)
{
    // Held until the call ends, so that a module closed meanwhile cannot free them under it.
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->backupTo(std::move(path));
}

QCoro::Task<BooksBackup> readBackup(tk::Ref ref, QString path)
{
    // Taken before the file is read, so the check uses the organization that was open when the
    // call began.
    QString organizationId = ref.read(sessionProvider).organizationId;
    co_return co_await BooksBackup::read(std::move(path), std::move(organizationId));
}

QCoro::Task<bool> foreignRestoreAllowed(tk::Ref ref)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // The provider is read outside the try, so a failure there reaches the caller instead of
    // counting as no.
    try {
        auto asking = books->allowsCrossOrgRestore();
        const bool allowed = co_await asking;
        co_return allowed;
    } catch (const std::exception &) {
        co_return false;
    }
}

QCoro::Task<QString> restoreBooks(tk::Ref ref, BooksBackup backup)
{
    std::shared_ptr<Books> books = ref.read(booksProvider);
    // Made before the await: GCC 12 destroys a lambda of a co_await expression twice.
    auto restoring = afterSafetyCopy(books, QStringLiteral("restore"), [books, backup = std::move(backup)] { return restoreWith(books, backup); });
    co_return co_await restoring;
}

QCoro::Task<QString> eraseBooks(tk::Ref ref, QString typed)
{
    std::shared_ptr<Books> books = ref.read(booksProvider);
    // Kept in a named local for the same reason as in restoreBooks: the lambda must stay out of
    // the co_await expression.
    auto erasing = afterSafetyCopy(books, QStringLiteral("erase"), [books, typed = std::move(typed)] { return eraseWith(books, typed); });
    co_return co_await erasing;
}

} // namespace oz::accounting
