/*
 * Builds a two-button dialog around a scanned bill and turns its closing value into a plain yes or
 * no. showScanReceivedDialog hands showAcDialog a builder that makes the buttons, the subtitle
 * from the page count and the body from the fields read. Either button closes the dialog with a
 * bool, and a mapping step reduces whatever comes back to true or false. Nothing here opens the
 * editor; acting on a true answer is left to the caller.
 */
#include "accounting/src/ui/shell/scan_received_dialog.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/map_future.h>

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Fields that weren't read are treated in two ways: a missing supplier or number keeps its row
// with substitute text, while a missing total drops the row altogether. The widget has no parent
// here; it is passed on as the dialog's body.
QWidget *scanReceivedBody(const BillScan &scan, const Money &money)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addWidget(AcKeyValue::text(QStringLiteral("Supplier"), scan.supplier.name.value_or(QStringLiteral("Not recognised"))));
    column->addWidget(AcKeyValue::text(QStringLiteral("Invoice"), scan.reference.value_or(QStringLiteral("–"))));
    column->addWidget(AcKeyValue::text(QStringLiteral("Date"), formatDay(scan.issueDate)));
    if (scan.totalMinor)
        column->addWidget(AcKeyValue::text(QStringLiteral("Total"), money.format(*scan.totalMinor)));
    column->addSpacing(space::k10);
    column->addWidget(acParagraph(QStringLiteral("scanReceivedNote"),
                                  QStringLiteral("Review opens Accounts on the draft bill, with the scanned pages beside it. "
                                                 "The pages are for reference only and aren't kept."),
                                  &AcText::muted));
    return body;
}

} // namespace

QString scanReceivedSubtitle(std::size_t pages)
{
    // Only exactly 1 takes the singular, so 0 gives "0 pages · not saved yet".
    return QString::number(pages) + QStringLiteral(" page") + (pages == 1 ? QString() : QStringLiteral("s")) +
           QStringLiteral(" · not saved yet");
}

tk::Future<bool> showScanReceivedDialog(const QWidget *context, const BillScan &scan)
{
    // The builder keeps its own copy of the scan, so it doesn't depend on the caller's reference
    // staying alive.
    return tk::mapFuture(showAcDialog(context,
                                      [scan](tk::Ref ref) -> QWidget * {
                                          auto *dismiss = acButton(QStringLiteral("Dismiss"), ButtonRole::secondary);
                                          dismiss->setObjectName(QStringLiteral("scanDismiss"));
                                          auto *review = acButton(QStringLiteral("Review bill"), ButtonRole::primary);
                                          review->setObjectName(QStringLiteral("scanReviewBill"));
                                          review->setKitIcon(acKitIcon(AcIcon::receipt));
                                          auto *dialog = acDialog({.title = QStringLiteral("Invoice scanned on your phone"),
                                                                       .subtitle = scanReceivedSubtitle(scan.pages.size()),
                                                                       .body = scanReceivedBody(scan, ref.read(moneyProvider)),
                                                                       .actions = {dismiss, review},
                                                                       .width = kScanReceivedWidth});
                                          // The handlers need the dialog's pointer, which exists
                                          // only after acDialog has taken both buttons, so they
                                          // are attached last.
                                          dismiss->setOnPressed([dialog] { closeAcDialog(dialog, false); });
                                          review->setOnPressed([dialog] { closeAcDialog(dialog, true); });
                                          return dialog;
                                      }),
                         [](const std::any &answer) {
                             // The pointer form of any_cast gives null for an empty answer or one
                             // of another type instead of throwing, so a close that carries no
                             // bool counts as false.
                             const bool *review = std::any_cast<bool>(&answer);
                             return review && *review;
                         });
}

} // namespace oz::accounting
