#include "accounting/src/ui/kit/ac_confirm.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"

#include <toolkit/async/map_future.h>

#include <QLabel>

namespace oz::accounting {

tk::Future<bool> confirmAc(const QWidget *context, AcConfirm question)
{
    QLabel *message = acParagraph(QStringLiteral("acConfirmMessage"), question.message, [] {
        return AcTextStyle{acFont(13), AcColors::ink2()};
    });
    auto *cancel = new AcButton(question.cancelLabel, AcButtonKind::secondary);
    cancel->setObjectName(QStringLiteral("acConfirmCancel"));
    auto *confirm = new AcButton(question.confirmLabel, question.destructive ? AcButtonKind::danger : AcButtonKind::primary);
    confirm->setObjectName(QStringLiteral("acConfirmAccept"));
    auto *dialog = new AcDialog({.title = question.title, .body = message, .actions = {cancel, confirm}, .width = kAcConfirmWidth});
    cancel->setOnPressed([dialog] { closeAcDialog(dialog, false); });
    confirm->setOnPressed([dialog] { closeAcDialog(dialog, true); });
    return tk::mapFuture(showAcDialog(context, dialog), [](const std::any &answer) {
        const bool *confirmed = std::any_cast<bool>(&answer);
        return confirmed && *confirmed;
    });
}

} // namespace oz::accounting
