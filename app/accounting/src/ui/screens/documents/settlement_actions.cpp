/*
 * Undoes one payment or credit applied to a document, from the row menu's entry to the finished
 * call. settlementMenu makes one entry per undo that settlementUndos allows for the allocation,
 * and choosing one launches undoSettlement as a coroutine tied to the page. That asks with the
 * words settlementQuestionOf picks, stops on a no, and otherwise runs undoDocumentSettlement
 * through runGuarded with the matching success text. Nothing is kept between calls: each entry
 * carries its own copies of what it needs.
 */
#include "accounting/src/ui/screens/documents/settlement_actions.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"

#include "accounting/src/intents/document_intents.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPointer>
#include <QWidget>

#include <memory>

namespace oz::accounting {
namespace {

struct SettlementQuestion {
    ConfirmRequest question;
    QString success;
};

// The void case leaves the switch for the return below it, so each path returns a question and a
// new enum value without a case would be worded as a void.
SettlementQuestion settlementQuestionOf(SettlementUndo undo, DocumentKind kind)
{
    switch (undo) {
    case SettlementUndo::removeCredit:
        return {{.title = QStringLiteral("Remove credit?"),
                 .message = QStringLiteral("The credit will become available again."),
                 .confirmLabel = QStringLiteral("Remove"),
                 .destructive = true},
                QStringLiteral("Credit removed")};
    case SettlementUndo::unallocate:
        return {{.title = QStringLiteral("Unallocate payment?"),
                 .message = QStringLiteral("The ") + QString(label(kind)).toLower() +
                            QStringLiteral(" will be owed again and the amount goes back on account, ready to match "
                                           "to another one. The bank is not affected."),
                 .confirmLabel = QStringLiteral("Unallocate")},
                QStringLiteral("Payment unallocated and back on account")};
    case SettlementUndo::voidPayment:
        break;
    }
    return {{.title = QStringLiteral("Void payment?"),
             .message = QStringLiteral("A reversing journal will be posted and the document reopened."),
             .confirmLabel = QStringLiteral("Void payment"),
             .destructive = true},
            QStringLiteral("Payment voided")};
}

} // namespace

QString settlementUndoLabel(SettlementUndo undo)
{
    switch (undo) {
    case SettlementUndo::removeCredit:
        return QStringLiteral("Remove credit");
    case SettlementUndo::unallocate:
        return QStringLiteral("Unallocate (keep on account)");
    case SettlementUndo::voidPayment:
        break;
    }
    return QStringLiteral("Void payment");
}

QCoro::Task<> undoSettlement(QWidget *context, tk::Ref ref, DocumentKind kind, AllocationView allocation,
                             SettlementUndo undo)
{
    // Lives in the coroutine's frame across both waits: the question is moved into the dialog,
    // while the success text is still needed after the answer.
    SettlementQuestion asked = settlementQuestionOf(undo, kind);
    tk::Future<bool> answer = confirmAc(context, std::move(asked.question));
    if (!co_await tk::guarded(context, std::move(answer)))
        co_return;
    // Made only after the yes, because a QCoro task starts running as soon as it is created, not
    // when it is awaited.
    QCoro::Task<> call = undoDocumentSettlement(ref, kind, std::move(allocation), undo);
    QCoro::Task<bool> run = runGuarded(context, std::move(call), asked.success);
    (void)co_await tk::guarded(context, std::move(run));
}

std::vector<AcMenuItem> settlementMenu(QWidget *context, tk::Ref ref, DocumentKind kind, const AllocationView &allocation)
{
    // An entry may be chosen after the page has gone, so it holds a guarded pointer and then does
    // nothing. The allocation is captured by value, since the reference is good only during this
    // call.
    QPointer<QWidget> alive(context);
    std::vector<AcMenuItem> items;
    for (const SettlementUndo undo : settlementUndos(kind, allocation))
        items.push_back({.label = settlementUndoLabel(undo),
                         .onChosen = [alive, ref, kind, allocation, undo] {
                             if (alive)
                                 tk::launch(alive, undoSettlement(alive, ref, kind, allocation, undo));
                         },
                         .destructive = undo != SettlementUndo::unallocate});
    return items;
}

} // namespace oz::accounting
