/*
 * Runs the dialog that records one payment with a contact and matches it to that contact's open
 * documents. The typed amounts live in m_texts by document id; the table shows them, the totals
 * add them up and record() turns them into allocations. Changes to the contact, the account, the
 * lookups or the documents go through render(), which refills the fields and the table and ends in
 * refreshTotals(). Typing an amount goes to refreshTotals() alone. Recording checks the form
 * first, then awaits the intent, and closes the dialog only on success.
 */
#include "accounting/src/ui/screens/documents/allocation_figure.h"
#include "accounting/src/ui/screens/documents/allocation_table.h"
#include "accounting/src/ui/screens/documents/contact_payment_dialog.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/account_search.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/state/async_value.h>

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kContactPaymentWidth = 760;

} // namespace

// Drops only inactive contacts and those of the opposite kind, so any kind that is neither
// customer nor supplier alone is offered for receipts and payments alike.
std::vector<Contact> paymentContacts(const std::vector<Contact> &contacts, bool received)
{
    const ContactKind otherSide = received ? ContactKind::supplier : ContactKind::customer;
    std::vector<Contact> kept;
    for (const Contact &contact : contacts)
        if (contact.isActive && contact.kind != otherSide)
            kept.push_back(contact);
    // Names compare by character code, so "Zeta" comes before "alpha". The sort is stable:
    // contacts with the same name keep the order they came in.
    std::stable_sort(kept.begin(), kept.end(), [](const Contact &left, const Contact &right) { return left.name < right.name; });
    return kept;
}

// The initialisers rely on the order of the fields: m_ref comes first because m_lookups and
// m_money are made from it, and the parameter `ref` is empty-handed once it has been moved. The
// body then builds the fields, the matching part and the dialog, and starts watching the providers
// at the end.
ContactPaymentDialog::ContactPaymentDialog(tk::Ref ref, bool received, std::optional<QString> contactId)
    : m_ref(std::move(ref)), m_received(received), m_contactId(std::move(contactId)),
      m_lookups(m_ref, this, [this] { render(); }), m_money(m_ref.read(moneyProvider)), m_date(today())
{
    m_contact = new AcPickerField<Contact>({.label = received ? QStringLiteral("Customer") : QStringLiteral("Supplier"),
                                            .labelOf = [](const Contact &contact) { return contact.name; },
                                            .onChanged = [this](const std::optional<Contact> &contact) { chooseContact(contact); },
                                            .hint = received ? QStringLiteral("Choose a customer") : QStringLiteral("Choose a supplier")});
    m_contact->setObjectName(QStringLiteral("contactPaymentContact"));
    m_amount = new AcMoneyField({.label = received ? QStringLiteral("Amount received") : QStringLiteral("Amount paid"),
                                 .onChanged = [this](const QString &) { refreshTotals(); }},
                                m_money);
    m_amount->setObjectName(QStringLiteral("contactPaymentAmount"));
    m_dateField = new AcDateField({.label = QStringLiteral("Date"), .value = m_date, .onChanged = [this](std::optional<QDate> day) {
                                       // An emptied date field puts the last date back, so m_date
                                       // holds a day to record at all times.
                                       if (day)
                                           m_date = *day;
                                       m_dateField->setValue(m_date);
                                   }});
    // Choosing an account sets m_bank, which from then on keeps render() from putting the default
    // bank account in.
    m_account = new AcPickerField<Account>({.label = received ? QStringLiteral("Paid into") : QStringLiteral("Paid from"),
                                            .labelOf = &accountLabel,
                                            .onChanged = [this](const std::optional<Account> &account) {
                                                m_bank = account;
                                                render();
                                            },
                                            .hint = QStringLiteral("Select…")});
    m_account->setObjectName(QStringLiteral("contactPaymentAccount"));
    m_reference = new AcTextField({.label = QStringLiteral("Reference"), .hint = QStringLiteral("Bank reference, cheque no., purchase order")});

    // An edit is stored before the totals are worked out, because refreshTotals() reads m_texts
    // and not the table. The table itself is not refilled, since it already shows what was typed.
    m_table = new AllocationTable(m_money, {.onChanged = [this](const QString &id, const QString &text) {
                                                m_texts.insert(id, text);
                                                refreshTotals();
                                            },
                                            .onFill = [this] { fill(); },
                                            .onClear = [this] { clearAmounts(); }});
    m_note = new AcBanner(QString(), AcTone::info);
    m_note->setObjectName(QStringLiteral("contactPaymentOnAccountNote"));
    m_paid = new AllocationFigure(received ? QStringLiteral("Received") : QStringLiteral("Paid"), false);
    m_matched = new AllocationFigure(QStringLiteral("Matched"), false);
    m_onAccount = new AllocationFigure(QStringLiteral("On account"), true);
    auto *figures = new QHBoxLayout;
    figures->setSpacing(space::k24);
    figures->addStretch(1);
    figures->addWidget(m_paid, 0, Qt::AlignTop);
    figures->addWidget(m_matched, 0, Qt::AlignTop);
    figures->addWidget(m_onAccount, 0, Qt::AlignTop);
    auto *totals = new QBoxLayout(QBoxLayout::LeftToRight);
    totals->setSpacing(space::k16);
    totals->addWidget(m_note, 1);
    totals->addLayout(figures);
    // The heading, table and totals share one widget so that render() can hide them together while
    // no contact is chosen.
    m_matching = new QWidget;
    auto *matching = new QVBoxLayout(m_matching);
    matching->setContentsMargins(0, 6, 0, 0);
    matching->setSpacing(space::k10);
    matching->addWidget(acLabel(QStringLiteral("contactPaymentHeading"),
                                received ? QStringLiteral("MATCH TO INVOICES") : QStringLiteral("MATCH TO BILLS"), &AcText::eyebrow));
    matching->addWidget(m_table);
    matching->addLayout(totals);
    // A phone has no room for the note beside the figures.
    (void)new AcPhoneWatch(m_matching, [totals](bool phone) {
        totals->setDirection(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    });
    m_error = new AcBanner(QString(), AcTone::negative);
    m_error->setObjectName(QStringLiteral("contactPaymentError"));
    // Stays hidden until showError() gets a message.
    m_error->hide();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(new AcFormGrid({m_contact, m_amount, m_dateField, m_account}, 2, 14));
    column->addWidget(m_reference);
    column->addWidget(m_matching);
    column->addWidget(m_error);

    // m_dialog is still null here. The lambda reads it through `this` when pressed, by which time
    // the dialog exists.
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    // A press while a payment is being recorded is ignored, so one form can't start a second
    // recording.
    m_record = acButton(received ? QStringLiteral("Record receipt") : QStringLiteral("Record payment"), ButtonRole::primary, [this] {
        if (!m_saving)
            tk::launch(this, record());
    });
    m_record->setObjectName(QStringLiteral("contactPaymentRecord"));
    m_record->setKitIcon(acKitIcon(AcIcon::check));
    m_dialog = acDialog({.title = received ? QStringLiteral("Record customer receipt") : QStringLiteral("Record supplier payment"),
         .subtitle = received
                         ? QStringLiteral("Money from a customer: match it to their invoices, or hold it on account as a deposit or advance.")
                         : QStringLiteral("Money to a supplier: match it to their bills, or hold it on account as a prepayment."),
         .body = body,
         .actions = {cancel, m_record},
         .width = kContactPaymentWidth});
    m_dialog->setObjectName(QStringLiteral("contactPaymentDialog"));
    // The dialog becomes the owner: this object is deleted with it, which is why the callbacks
    // above may use `this` and why showContactPayment() keeps no pointer.
    setParent(m_dialog);
    // The watches come last because their callbacks use the table, the figures and the fields
    // built above. New money settings must reach m_money, the amount field and the table before
    // the totals are parsed and formatted again.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        m_amount->setMoney(money);
        m_table->setMoney(money);
        refreshTotals();
    });
    m_ref.watch(documentsProvider(received), this, [this](const tk::AsyncValue<std::vector<TradeDocument>> &side) {
        // While the documents are loading or have failed, the side counts as empty and the table
        // has nothing to match.
        m_side = side.value() ? *side.value() : std::vector<TradeDocument>{};
        render();
    });
}

// Brings every field in line with the current state. It may run many times, so it must not
// overwrite what the user has chosen or typed.
void ContactPaymentDialog::render()
{
    const std::vector<Contact> contacts = paymentContacts(m_lookups.contacts(), m_received);
    // Without a match the picker is empty but m_contactId stays, so a contact given at opening is
    // picked up once the contacts have loaded.
    std::optional<Contact> chosen;
    for (const Contact &contact : contacts)
        if (contact.id == m_contactId)
            chosen = contact;
    m_contact->setItems(contacts);
    m_contact->setValue(chosen);
    // The default applies only while no account is set. It is tried again on each render, because
    // the accounts may arrive after the dialog opens.
    if (!m_bank)
        m_bank = accountWithRole(m_lookups.accounts(), SystemAccountRole::defaultBank);
    m_account->setItems(m_lookups.cashAccounts());
    m_account->setValue(m_bank);
    m_open = openDocumentsOf(m_side, m_contactId);
    // The texts are completed before the table is filled from them; texts already there belong to
    // the user and carry over to the new list.
    addMissingTexts(m_open, m_texts);
    m_table->showDocuments(m_open, m_texts);
    m_matching->setVisible(m_contactId.has_value());
    refreshTotals();
}

// Works out paid, matched and on account in minor units. For an amount of 10000 with 7500 matched,
// 2500 is left: it shows in blue and the note appears. With 12000 matched, the rest would be
// -2000, so the figure shows 0 in red and the note is hidden.
void ContactPaymentDialog::refreshTotals()
{
    // An empty or unreadable amount counts as 0 here; record() keeps the two apart and refuses it.
    const qint64 amount = m_money.parse(m_amount->text()).value_or(0);
    const qint64 matched = allocatedTotal(m_texts, m_money);
    const qint64 left = amount - matched;
    const bool over = matched > amount;
    m_paid->setValue(m_money.plain(amount));
    m_matched->setValue(m_money.plain(matched));
    m_onAccount->setValue(m_money.plain(std::max<qint64>(left, 0)), over ? &AcColors::red : &AcColors::blue);
    // Needs a real amount and at least one minor unit left over. An exact match leaves 0 and shows
    // no note.
    const bool holds = amount >= 1 && left >= 1;
    m_note->setVisible(holds);
    if (holds) {
        const QHash<QString, Contact> contacts = m_lookups.contactMap();
        // A contact that isn't in the map gives a default one, so the lookup itself can't fail.
        const QString name = m_contactId ? contacts.value(*m_contactId).name : QString();
        m_note->setMessage(m_money.format(left) + QStringLiteral(" will be held on account for ") + name + QStringLiteral(" (") +
                           (m_received ? QStringLiteral("a deposit or advance") : QStringLiteral("a prepayment")) +
                           QStringLiteral("). Match it to ") + (m_received ? QStringLiteral("invoices") : QStringLiteral("bills")) +
                           QStringLiteral(" later from their page or the ") +
                           (m_received ? QStringLiteral("invoice") : QStringLiteral("bill")) + QStringLiteral(" itself."));
    }
}

void ContactPaymentDialog::chooseContact(const std::optional<Contact> &contact)
{
    // An emptied choice changes nothing: the previous contact and its amounts stay in force.
    if (!contact)
        return;
    m_contactId = contact->id;
    // The amounts were meant for the previous contact's documents. Left in place, they would still
    // count in allocatedTotal(), which reads all of m_texts. Clearing comes before render(), which
    // shows the texts again.
    clearTexts(m_texts);
    render();
}

void ContactPaymentDialog::clearAmounts()
{
    // The documents stay listed and the payment amount is untouched; only the matching is cleared.
    clearTexts(m_texts);
    m_table->showDocuments(m_open, m_texts);
    refreshTotals();
}

// Spreads the payment amount over m_open and writes the result into m_texts as text, so filled
// amounts can be edited like typed ones. An unreadable amount spreads 0.
void ContactPaymentDialog::fill()
{
    fillOldestFirst(m_open, m_money.parse(m_amount->text()).value_or(0), m_money, m_texts);
    m_table->showDocuments(m_open, m_texts);
    refreshTotals();
}

void ContactPaymentDialog::showError(const std::optional<QString> &error)
{
    m_error->setMessage(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    // The banner changes the height of the body, so the layout has to measure the dialog again.
    m_dialog->updateGeometry();
}

// Reads the form into a ContactPayment, refuses it in the banner or sends it. Nothing is sent
// until both the amounts and contactPaymentRefusal() have passed.
QCoro::Task<> ContactPaymentDialog::record()
{
    const std::optional<qint64> amount = m_money.parse(m_amount->text());
    // Reads only the documents now open. Its allocations are moved into the payment below, while
    // its error is kept for the check that follows.
    AllocationReading reading = readAllocations(m_open, m_texts, m_money);
    ContactPayment payment{.received = m_received,
                           .contactId = m_contactId,
                           .amountMinor = amount,
                           .bankAccountId = m_bank ? std::optional(m_bank->id) : std::nullopt,
                           .allocations = std::move(reading.allocations),
                           .date = m_date,
                           .reference = m_reference->text().trimmed(),
                           .money = m_money};
    // A figure that does not read comes after the contact, the amount and the account.
    const bool complete = m_contactId && amount && *amount >= 1 && m_bank;
    // With no contact chosen and a bad figure in the table, `complete` is false and
    // contactPaymentRefusal() names the missing contact first. Once the contact, amount and
    // account are there, the bad figure is reported.
    if (const std::optional<QString> error = complete && reading.error ? reading.error : contactPaymentRefusal(payment)) {
        showError(error);
        co_return;
    }
    // Set before the first await, so the button's check already sees it when the next press
    // arrives.
    m_saving = true;
    m_record->setBusy(true);
    showError(std::nullopt);
    // Reading *amount relies on contactPaymentRefusal() having refused a payment without one. The
    // sum must also be taken before `payment` is moved into the call: 10000 paid with 7500
    // allocated gives 2500 on account, and the message says so.
    const qint64 onAccount = *amount - payment.allocatedMinor();
    const QString success = onAccount == 0 ? (m_received ? QStringLiteral("Customer receipt recorded") : QStringLiteral("Supplier payment recorded"))
                                           : m_money.format(onAccount) + QStringLiteral(" held on account");
    QCoro::Task<> call = recordContactPayment(m_ref, std::move(payment));
    // The lines after the await touch members, hence the guard on `this`, which goes away with the
    // dialog.
    const bool recorded = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), success));
    // Reset whether or not the payment was recorded, so after a failure the form is still filled
    // in and can be sent again.
    m_saving = false;
    m_record->setBusy(false);
    if (recorded)
        closeAcDialog(m_dialog);
}

void showContactPayment(const QWidget *context, bool received, const std::optional<QString> &contactId)
{
    (void)showAcDialog(context, [received, contactId](tk::Ref ref) -> QWidget * {
        // Only the dialog is handed over; the ContactPaymentDialog has made itself its child.
        return (new ContactPaymentDialog(std::move(ref), received, contactId))->dialog();
    });
}

} // namespace oz::accounting
