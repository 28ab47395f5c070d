/*
 * Records a payment or refund against one document. The constructor builds the form and its
 * dialog, refreshAccounts keeps the account picker filled, and record reads the fields, checks
 * them and sends the payment. Date and account live in m_date and m_chosen, which the fields'
 * callbacks update, while amount and reference are read from their fields at the press.
 * showRecordPayment is the way in.
 */
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "accounting/src/ui/screens/documents/record_payment_dialog.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/account_search.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kRecordPaymentWidth = 460;

} // namespace

// Tells whether the money comes in. A supplier credit counts as incoming because its refund is
// paid by the supplier; a bill falls to the other side and is paid out.
bool isIncomingPayment(DocumentKind kind)
{
    return kind == DocumentKind::invoice || kind == DocumentKind::receipt || kind == DocumentKind::supplierCredit;
}

// The initialisers of m_lookups and m_money use m_ref, so m_ref must stay declared ahead of them
// in the class.
RecordPaymentDialog::RecordPaymentDialog(tk::Ref ref, TradeDocument document)
    : m_ref(std::move(ref)), m_document(std::move(document)), m_lookups(m_ref, this, [this] { refreshAccounts(); }),
      m_money(m_ref.read(moneyProvider)), m_date(today())
{
    const bool incoming = isIncomingPayment(m_document.kind);
    // Starts with the full outstanding amount in editable form, which suits the usual case of
    // paying in full; a smaller sum can be typed over it.
    m_amount = new AcMoneyField({.label = QStringLiteral("Amount"), .text = m_money.editable(outstandingOf(m_document))}, m_money);
    m_amount->setObjectName(QStringLiteral("recordPaymentAmount"));
    m_dateField = new AcDateField({.label = QStringLiteral("Date"), .value = m_date, .onChanged = [this](std::optional<QDate> day) {
                                       // Clearing the field leaves m_date alone, and the line
                                       // below puts the last day back, so a payment always has a
                                       // date.
                                       if (day)
                                           m_date = *day;
                                       m_dateField->setValue(m_date);
                                   }});
    m_account = new AcPickerField<Account>({.label = incoming ? QStringLiteral("Paid into") : QStringLiteral("Paid from"),
                                            .labelOf = &accountLabel,
                                            .onChanged = [this](const std::optional<Account> &account) {
                                                // Stored before the refresh, which reads m_chosen.
                                                // Clearing the picker leaves it empty, and
                                                // refreshAccounts then goes back to the default bank
                                                // account.
                                                m_chosen = account;
                                                refreshAccounts();
                                            },
                                            .hint = QStringLiteral("Select…")});
    m_account->setObjectName(QStringLiteral("recordPaymentAccount"));
    m_reference = new AcTextField({.label = QStringLiteral("Reference"), .hint = QStringLiteral("Bank reference, cheque no.")});
    m_reference->setObjectName(QStringLiteral("recordPaymentReference"));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(m_amount);
    column->addWidget(new AcFormGrid({m_dateField, m_account}, 2, 14));
    column->addWidget(m_reference);

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_record = acButton(QStringLiteral("Record"), ButtonRole::primary, [this] {
        // A second press while the first payment is still being sent is ignored, so the payment is
        // not recorded twice.
        if (!m_busy)
            tk::launch(this, record());
    });
    m_record->setObjectName(QStringLiteral("recordPaymentRecord"));
    m_dialog = acDialog({.title = isCredit(m_document.kind) ? QStringLiteral("Record refund") : QStringLiteral("Record payment"),
                             .subtitle = m_document.number.value_or(QString()) + QStringLiteral(" · ") +
                                         m_money.format(outstandingOf(m_document)) + QStringLiteral(" outstanding"),
                             .body = body,
                             .actions = {cancel, m_record},
                             .width = kRecordPaymentWidth});
    m_dialog->setObjectName(QStringLiteral("recordPaymentDialog"));
    // Makes this object a child of the dialog it built, so Qt deletes it when the dialog goes. It
    // can be done only now that m_dialog exists.
    setParent(m_dialog);
    // m_money and the field change together, since record parses the field's text with m_money.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        m_amount->setMoney(money);
    });
    refreshAccounts();
}

// Runs at the end of the constructor, whenever the lookups call back and after each pick, so it
// must be harmless to repeat.
void RecordPaymentDialog::refreshAccounts()
{
    const std::vector<Account> accounts = m_lookups.cashAccounts();
    // Fills in the default bank account only while nothing is chosen. Accounts that arrive late
    // can thus supply the default but not replace the user's own choice.
    if (!m_chosen)
        m_chosen = accountWithRole(m_lookups.accounts(), SystemAccountRole::defaultBank);
    m_account->setItems(accounts);
    m_account->setValue(m_chosen);
}

QCoro::Task<> RecordPaymentDialog::record()
{
    DocumentPayment payment{.documentId = m_document.id,
                            .amountMinor = m_money.parse(m_amount->text()),
                            .accountId = m_chosen ? std::optional(m_chosen->id) : std::nullopt,
                            .date = m_date,
                            .reference = m_reference->text().trimmed()};
    // A refusal is shown and ends the attempt before m_busy is set, so the form stays open and can
    // be corrected and sent again.
    if (const std::optional<QString> refused = paymentRefusal(payment)) {
        showAcToast(m_dialog, *refused, true);
        co_return;
    }
    // Set before the first wait, as presses can arrive from then on. The flag stops them and the
    // button shows the progress.
    m_busy = true;
    m_record->setBusy(true);
    // The payment is moved into the call and must not be read after this line.
    QCoro::Task<> call = recordDocumentPayment(m_ref, std::move(payment));
    const QString success = isIncomingPayment(m_document.kind) ? QStringLiteral("Payment received") : QStringLiteral("Payment recorded");
    const bool recorded = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), success));
    // Cleared after success and failure alike, or a failed attempt would leave the button dead.
    m_busy = false;
    m_record->setBusy(false);
    // After a failure the dialog stays open with everything that was entered, ready for another
    // try.
    if (recorded)
        closeAcDialog(m_dialog);
}

void showRecordPayment(const QWidget *context, const TradeDocument &document)
{
    (void)showAcDialog(context, [document](tk::Ref ref) -> QWidget * {
        // Hands over the inner dialog and not the RecordPaymentDialog, which is already that
        // dialog's child and goes with it. The document is copied into the lambda, so the caller's
        // reference need not last.
        return (new RecordPaymentDialog(std::move(ref), document))->dialog();
    });
}

} // namespace oz::accounting
