/*
 * Lists a contact's payments on account in a titled panel, one row each. The constructor builds
 * everything once from the payments it is given, so a change in them calls for a new panel. A
 * press on a row's button hands that row's payment to the caller's callback, and the allocation
 * itself is left to the caller.
 */
#include "accounting/src/ui/screens/documents/on_account_panel.h"
#include "accounting/src/ui/screens/documents/on_account_rules.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Lays out one payment: number and details on the left, then the amount, then the button. The
// prefix tells the direction, "Receipt " for money received and "Payment " for money paid out.
QWidget *onAccountRow(const OnAccountPayment &payment, const Money &money, const std::function<void(const OnAccountPayment &)> &onAllocate)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 10, 0, 10);
    line->setSpacing(space::k12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k2);
    texts->addWidget(acLabel(QStringLiteral("onAccountNumber"),
                             (payment.received ? QStringLiteral("Receipt ") : QStringLiteral("Payment ")) + payment.number,
                             [] { return AcTextStyle{type::ac::button(), AcColors::ink()}; }));
    texts->addWidget(acLabel(QStringLiteral("onAccountDetails"), onAccountDetails(payment, money), &AcText::muted));
    // The stretch of 1 gives the texts all the spare width, which pushes the amount and the button
    // to the right edge so that they line up from row to row.
    line->addLayout(texts, 1);
    // This is the part still free to allocate, not the whole payment. The whole amount shows in
    // the details when the two differ.
    QLabel *amount = acLabel(QStringLiteral("onAccountUnallocated"), money.plain(payment.unallocatedMinor),
                             [] { return AcTextStyle{type::ac::button(), AcColors::ink()}; });
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(amount);
    // Both are captured by value: the payment is a reference into the constructor's vector, which
    // is gone once the constructor returns. An empty callback is allowed and makes the press do
    // nothing.
    auto *allocate = acButton(QStringLiteral("Allocate"), ButtonRole::secondary, [onAllocate, payment] {
        if (onAllocate)
            onAllocate(payment);
    });
    allocate->setObjectName(QStringLiteral("onAccountRowAllocate"));
    allocate->setKitIcon(acKitIcon(AcIcon::swap));
    allocate->setButtonSize(ButtonSize::small);
    line->addWidget(allocate);
    return row;
}

} // namespace

OnAccountPanel::OnAccountPanel(std::vector<OnAccountPayment> payments, Money money,
                               std::function<void(const OnAccountPayment &)> onAllocate, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("onAccountPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    // Hiding explicitly before the parent is shown matters in Qt: a child that was hidden this way
    // stays hidden when its parent appears. Returning here also spares an empty panel with a title
    // and no rows.
    if (payments.empty()) {
        hide();
        return;
    }
    auto *rows = new QWidget;
    auto *rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    for (std::size_t index = 0; index < payments.size(); ++index) {
        // A rule goes between rows and not before the first, so three payments get two rules and a
        // single one gets none.
        if (index > 0)
            rowsColumn->addWidget(new AcRule);
        rowsColumn->addWidget(onAccountRow(payments[index], money, onAllocate));
    }
    column->addWidget(new AcPanel({.title = QStringLiteral("On account"),
                                   .subtitle = onAccountSubtitle(payments, money),
                                   .child = rows,
                                   .insets = {16, 4, 16, 4}}));
}

} // namespace oz::accounting
