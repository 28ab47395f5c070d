/*
 * Connects the toolkit's unsaved-work check to the kit's confirm dialog: declaring an editor's
 * draft installs the question, which later turns the dialog's choice into save, discard or cancel.
 */
#include "components/unsaved_work_question.h"

#include "components/confirm_dialog.h"

#include <toolkit/async/guarded.h>
#include <toolkit/navigation/navigator.h>

namespace oz {

tk::UnsavedWork *declareUnsavedWork(QWidget *editor, tk::UnsavedDraft draft)
{
    // The first declaration installs the question; if one is already set, it stays.
    if (!tk::UnsavedWork::hasQuestion())
        tk::UnsavedWork::setQuestion([](QWidget *asking, bool canSave) { return askAboutUnsavedWork(asking, canSave); });
    return new tk::UnsavedWork(editor, std::move(draft));
}

// Both parameters are taken by value, so the coroutine's own copies outlast the wait for the
// dialog.
QCoro::Task<tk::LeaveAnswer> askAboutUnsavedWork(QPointer<QWidget> editor, bool canSave)
{
    // An editor shown nowhere has no one to ask: what it held goes with it.
    if (!editor || !tk::Navigator::of(editor))
        co_return tk::LeaveAnswer::discard;
    ConfirmRequest request{.title = QStringLiteral("Unsaved changes"), .cancelLabel = QStringLiteral("Cancel")};
    if (canSave) {
        request.message = QStringLiteral("Save your changes before leaving?");
        request.confirmLabel = QStringLiteral("Save");
        request.otherLabel = QStringLiteral("Discard");
    } else {
        request.message = QStringLiteral("Your changes will be lost.");
        request.confirmLabel = QStringLiteral("Discard");
        request.destructive = true;
    }
    tk::Future<ConfirmChoice> asking = ask(editor, request);
    const ConfirmChoice choice = co_await tk::guarded(editor.data(), std::move(asking));
    switch (choice) {
    case ConfirmChoice::confirm:
        // The confirm button reads "Save" or "Discard" depending on canSave, so its meaning has to
        // be read the same way here.
        co_return canSave ? tk::LeaveAnswer::save : tk::LeaveAnswer::discard;
    case ConfirmChoice::other:
        co_return tk::LeaveAnswer::discard;
    case ConfirmChoice::cancel:
        break;
    }
    co_return tk::LeaveAnswer::cancel;
}

} // namespace oz
