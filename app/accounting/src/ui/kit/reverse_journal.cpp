#include "accounting/src/ui/kit/reverse_journal.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"
#include "accounting/src/services/ledger_service.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>

#include <QPointer>
#include <QWidget>

namespace oz::accounting {
namespace {

QCoro::Task<> reverseManualEntry(std::shared_ptr<Books> books, QString entryId)
{
    QCoro::Task<JournalEntry> reversing = books->ledger().reverseManual(std::move(entryId));
    co_await reversing;
}

} // namespace

QCoro::Task<bool> reverseJournal(QWidget *context, tk::Ref ref, JournalEntry entry)
{
    const QPointer<QWidget> asking(context);
    tk::Future<bool> question = confirmAc(context, {.title = QStringLiteral("Reverse ") + entry.number + QStringLiteral("?"),
                                                    .message = QStringLiteral("A mirror-image journal will be posted on the same date."),
                                                    .confirmLabel = QStringLiteral("Reverse"),
                                                    .destructive = true});
    const bool sure = co_await question;
    if (!sure || !asking)
        co_return false;
    QCoro::Task<bool> reversing = runGuarded(asking, reverseManualEntry(ref.read(booksProvider), entry.id),
                                             QStringLiteral("Journal reversed"));
    const bool reversed = co_await reversing;
    co_return reversed;
}

} // namespace oz::accounting
