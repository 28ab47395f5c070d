#pragma once
// The one way an editor declares the draft it holds: declareUnsavedWork makes the editor's
// tk::UnsavedWork and makes the kit's question the process's, so that every way out of the
// editor (a back control, a change of section, the window closing, signing out) asks first.
// The question offers "Save", "Discard" and "Cancel" where the draft can be saved on the way
// out, and "Discard" and "Cancel" where it cannot; "Cancel" leaves everything as it was.
//
//   declareUnsavedWork(this, {.isDirty = [this] { return input() != m_opened; },
//                             .save = [this] { return saveOnLeaving(); }});
#include <toolkit/navigation/unsaved_work.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

namespace oz {

tk::UnsavedWork *declareUnsavedWork(QWidget *editor, tk::UnsavedDraft draft);

// The kit's question about `editor`'s draft, over the navigator the editor is shown in.
[[nodiscard]] QCoro::Task<tk::LeaveAnswer> askAboutUnsavedWork(QPointer<QWidget> editor, bool canSave);

} // namespace oz
