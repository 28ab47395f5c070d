/*
 * Asks yes-or-no questions in the accounting look. confirmAc passes the question to the shared
 * confirm together with acConfirmLook, a set of functions that build the buttons, message and
 * frame from this kit and show and close the dialog.
 */
#include "accounting/src/ui/kit/ac_confirm.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/accounting_tokens.h"

#include <QLabel>

namespace oz::accounting {
namespace {

// Roles other than primary and destructive, including ones added later, become secondary buttons.
ButtonRole acButtonKindFor(ButtonRole role)
{
    switch (role) {
    case ButtonRole::primary:
        return ButtonRole::primary;
    case ButtonRole::destructive:
        return ButtonRole::destructive;
    default:
        return ButtonRole::secondary;
    }
}

} // namespace

const ConfirmLook &acConfirmLook()
{
    // Built once and shared by all questions; the functions capture nothing, so no state passes
    // from one dialog to the next.
    static const ConfirmLook look{
        .button = [](const QString &label, ButtonRole role, std::function<void()> onPressed) -> QAbstractButton * {
            return acButton(label, acButtonKindFor(role), std::move(onPressed));
        },
        .message = [](const QString &message) -> QWidget * {
            // The style is a function so that the colour is read when it is called, not fixed when
            // the message is built.
            return acParagraph(QString(), message, [] { return AcTextStyle{type::ac::body(), AcColors::ink2()}; });
        },
        .frame = [](const ConfirmRequest &request, QWidget *message, std::vector<QWidget *> buttons) -> QWidget * {
            return acDialog({.title = request.title, .body = message, .actions = std::move(buttons), .width = kAcConfirmWidth});
        },
        .show = [](const QWidget *context, QWidget *dialog) { return showAcDialog(context, dialog); },
        .close = [](const QWidget *dialog, std::any result) { closeAcDialog(dialog, std::move(result)); },
    };
    return look;
}

tk::Future<bool> confirmAc(const QWidget *context, ConfirmRequest question)
{
    return confirm(context, std::move(question), acConfirmLook());
}

} // namespace oz::accounting
