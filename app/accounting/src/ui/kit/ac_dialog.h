#pragma once
// The accounting look of the kit's dialog frame (ModalShell) and the ways to show an accounting
// dialog. A dialog opens on the application's page stack over a navy scrim (a click on it closes
// the dialog without a result), yet its content is built with the Ref of the module it was asked
// from, so it reads the module's providers. The frame: a header with the title, an optional
// subtitle and a close cross; the body, which grows with its content and scrolls only when it is
// taller than the room left (at most 760 in all, 24 from the window's edges); and, only when there
// are actions, a footer holding them at the right, with a leading action (a Delete) standing apart
// at its left.
//
//   const std::optional<QString> id = co_await tk::guarded(this, showAcDialog<QString>(this, [](tk::Ref ref) {
//       return new ContactDialog(std::move(ref));   // an acDialog; closeAcDialog(this, id) when saved
//   }));
#include "components/form_kit/modal_shell.h"

#include <toolkit/async/future.h>
#include <toolkit/navigation/typed_routes.h>
#include <toolkit/state/ref.h>

#include <QWidget>

#include <any>
#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

inline constexpr int kAcDialogMaxHeight = 760;

struct AcDialogParts {
    QString title;
    QString subtitle;              // none when empty
    QWidget *body = nullptr;       // owned by the dialog
    std::vector<QWidget *> actions; // the footer's buttons, left to right; owned by the dialog
    QWidget *leadingAction = nullptr; // at the footer's left, a gap before `actions`; owned by the dialog
    int width = 520;               // the widest the dialog gets
};

// The look of the accounting dialogs' frame.
[[nodiscard]] ModalShellStyle acDialogStyle();

// An accounting dialog: the kit's modal frame in the accounting look, which its cross and Escape
// close without a result (closeAcDialog).
[[nodiscard]] ModalShell *acDialog(AcDialogParts parts);

// Shows the content that `build` makes with the module's Ref. Completes with what the dialog was
// closed with (closeAcDialog), or an empty value for the cross, the scrim or Escape. Throws
// std::logic_error when `context` is in no page stack or no module.
tk::Future<std::any> showAcDialog(const QWidget *context, const std::function<QWidget *(tk::Ref)> &build);
// The same for content that needs nothing of the module.
tk::Future<std::any> showAcDialog(const QWidget *context, QWidget *content);

template<typename T>
[[nodiscard]] tk::Future<std::optional<T>> showAcDialog(const QWidget *context, const std::function<QWidget *(tk::Ref)> &build)
{
    return tk::typedResult<T>(showAcDialog(context, build));
}

// Closes the dialog `inside` is part of with `result`.
void closeAcDialog(const QWidget *inside, std::any result = {});

} // namespace oz::accounting
