/*
 * Tells the user how a relayed scan was delivered and asks whether to review it here instead.
 * sentDialogText() derives the wording and the leading button from the delivery count alone;
 * showSentDialog() builds the dialog from that and turns its answer into a bool. True means review
 * here, while leaving or closing without an answer gives false.
 */
#include "accounting/src/ui/screens/documents/sent_dialog.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/accounting_tokens.h"

#include <toolkit/async/map_future.h>

#include <QLabel>

namespace oz::accounting {

// A count of 0 or less means that no computer got the scan, so reviewing here becomes the primary
// action and leaving is labelled "Discard". Otherwise the bill already waits elsewhere, and "Done"
// leads.
SentDialogText sentDialogText(qint64 delivered)
{
    if (delivered <= 0)
        return {.title = QStringLiteral("Your computer isn't online"),
                .message = QStringLiteral("Open Ozmira on your computer, signed in as you, and scan again to review it "
                                          "there, or review and save the bill on this phone."),
                .reviewLabel = QStringLiteral("Review here"),
                .leaveLabel = QStringLiteral("Discard"),
                .reviewIsPrimary = true};
    // A count of 1 reads "your computer", 3 reads "3 computers".
    const QString where = delivered == 1 ? QStringLiteral("your computer") : QString::number(delivered) + QStringLiteral(" computers");
    return {.title = QStringLiteral("Sent to your computer"),
            .message = QStringLiteral("The invoice is waiting for review on ") + where +
                       QStringLiteral(", wherever you are in Ozmira, with the pages beside the draft bill. Nothing is "
                                      "saved until the bill is saved there, and the photos aren't kept."),
            .reviewLabel = QStringLiteral("Review here instead"),
            .leaveLabel = QStringLiteral("Done"),
            .reviewIsPrimary = false};
}

tk::Future<bool> showSentDialog(const QWidget *context, qint64 delivered)
{
    const SentDialogText text = sentDialogText(delivered);
    QLabel *message = acParagraph(QStringLiteral("sentMessage"), text.message, [] {
        return AcTextStyle{type::ac::body(), AcColors::ink2()};
    });
    // Both buttons are made without a handler: the handlers need the dialog, and the dialog is
    // built from the buttons.
    auto *review = acButton(text.reviewLabel, text.reviewIsPrimary ? ButtonRole::primary : ButtonRole::secondary);
    review->setObjectName(QStringLiteral("sentReview"));
    auto *leave = acButton(text.leaveLabel, text.reviewIsPrimary ? ButtonRole::secondary : ButtonRole::primary);
    leave->setObjectName(QStringLiteral("sentLeave"));
    if (text.reviewIsPrimary)
        review->setKitIcon(acKitIcon(AcIcon::edit));
    else
        leave->setKitIcon(acKitIcon(AcIcon::check));
    // The secondary button first, the primary at the end.
    std::vector<QWidget *> actions = text.reviewIsPrimary ? std::vector<QWidget *>{leave, review}
                                                          : std::vector<QWidget *>{review, leave};
    auto *dialog = acDialog({.title = text.title, .body = message, .actions = std::move(actions), .width = kSentDialogWidth});
    // The answer has to be a plain bool, the type that the cast below looks for.
    review->setOnPressed([dialog] { closeAcDialog(dialog, true); });
    leave->setOnPressed([dialog] { closeAcDialog(dialog, false); });
    return tk::mapFuture(showAcDialog(context, dialog), [](const std::any &answer) {
        // The pointer form of any_cast returns null for an empty or differently typed answer
        // instead of throwing, so a dialog closed without either button counts as not reviewing
        // here.
        const bool *reviewHere = std::any_cast<bool>(&answer);
        return reviewHere && *reviewHere;
    });
}

} // namespace oz::accounting
