#include "accounting/src/services/after_safety_copy.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/services/books.h"

#include <QFile>

namespace oz::accounting {

QCoro::Task<QString> afterSafetyCopy(std::shared_ptr<Books> books, QString reason, std::function<QCoro::Task<>()> call)
{
    auto copying = books->safetyBackup(std::move(reason));
    const QString path = co_await copying;
    try {
        auto calling = call();
        co_await calling;
    } catch (const AccountingException &failure) {
        if (failure.outcome() == AccountingOutcome::unknown)
            throw AccountingException(failure.message() + kSafetyCopyKeptAt + path, AccountingOutcome::unknown);
        // Nothing was changed: the copy is no way back from anything. A copy that cannot be
        // removed harms nothing, so the refusal is what the user hears of.
        QFile::remove(path);
        throw;
    }
    co_return path;
}

} // namespace oz::accounting
