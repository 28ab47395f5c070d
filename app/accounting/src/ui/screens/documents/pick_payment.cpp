/*
 * Asks which of several payments to use and answers through the dialog's result. pickPayment
 * builds one card per payment, and a press on a card closes the dialog with that payment, while
 * Cancel closes it with nothing. The caller gets a future and awaits it.
 */
#include "accounting/src/ui/screens/documents/pick_payment.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_choice_card.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/typed_routes.h>

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kPickPaymentWidth = 440;

// Gives the day, then the reference after a dot. A missing or blank reference is left out, so no
// dot is left hanging.
QString pickPaymentLine(const OnAccountPayment &payment)
{
    QString line = formatDay(payment.date);
    if (payment.reference && !payment.reference->isEmpty())
        line += QStringLiteral(" · ") + *payment.reference;
    return line;
}

} // namespace

tk::Future<std::optional<OnAccountPayment>> pickPayment(const QWidget *context, const std::vector<OnAccountPayment> &payments,
                                                        const Money &money)
{
    auto *cards = new QWidget;
    auto *column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);
    // Made without an action at first: the dialog needs the button in its list, and the button's
    // action needs the dialog, so the action is set once both exist.
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary);
    auto *dialog = acDialog({.title = QStringLiteral("Which payment?"),
                                 .subtitle = QStringLiteral("Choose the money on account to allocate."),
                                 .body = cards,
                                 .actions = {cancel},
                                 .width = kPickPaymentWidth});
    dialog->setObjectName(QStringLiteral("pickPaymentDialog"));
    cancel->setOnPressed([dialog] { closeAcDialog(dialog); });
    for (const OnAccountPayment &payment : payments) {
        // The title shows what is left to allocate, not the payment's full amount. The lambda
        // copies the payment, because the caller's vector need not live as long as the dialog.
        auto *card = new AcChoiceCard(payment.number + QStringLiteral(" · ") + money.format(payment.unallocatedMinor) +
                                          QStringLiteral(" on account"),
                                      pickPaymentLine(payment), false, [dialog, payment] { closeAcDialog(dialog, payment); });
        card->setObjectName(QStringLiteral("pickPaymentCard"));
        // A strip's card keeps to a strip's width; these stand one under another across the dialog.
        card->setMaximumWidth(QWIDGETSIZE_MAX);
        column->addWidget(card);
    }
    // Shown last, with the cards in place. typedResult turns the dialog's untyped answer into an
    // optional payment.
    return tk::typedResult<OnAccountPayment>(showAcDialog(context, dialog));
}

} // namespace oz::accounting
