/*
 * Two awaits in a row, the question and then the server call, with a check between them that the
 * page still lives.
 */
#include "accounting/src/ui/kit/reverse_journal.h"

#include "accounting/src/intents/journal_intents.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>

#include <QPointer>
#include <QWidget>

namespace oz::accounting {
QCoro::Task<bool> reverseJournal(QWidget *context, tk::Ref ref, JournalEntry entry)
{
    const QPointer<QWidget> asking(context);
    // Named before it is awaited, since GCC 12 destroys a temporary of a co_await expression
    // twice.
    tk::Future<bool> question = confirmAc(context, {.title = QStringLiteral("Reverse ") + entry.number + QStringLiteral("?"),
                                                    .message = QStringLiteral("A mirror-image journal will be posted on the same date."),
                                                    .confirmLabel = QStringLiteral("Reverse"),
                                                    .destructive = true});
    const bool sure = co_await question;
    // The page may have closed while the question was open; then nothing is posted, even after a
    // yes.
    if (!sure || !asking)
        co_return false;
    QCoro::Task<bool> reversing = runGuarded(asking, reverseJournalEntry(ref, entry.id),
                                             QStringLiteral("Journal reversed"));
    const bool reversed = co_await reversing;
    co_return reversed;
}

} // namespace oz::accounting
