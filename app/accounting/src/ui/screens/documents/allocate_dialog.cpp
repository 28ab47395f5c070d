/*
 * Shares a payment's money on account among its contact's open documents and saves the result.
 * m_texts holds the amounts as text by document id, and the table, the totals and the save all
 * work from it. News of the documents replaces m_open and renders everything, while typing
 * refreshes just the totals. The constructor makes the widgets before it opens the watches, whose
 * handlers use them. Saving reads the texts, shows an error or runs the intent, and closes the
 * dialog on success.
 */
#include "accounting/src/ui/screens/documents/allocate_dialog.h"
#include "accounting/src/ui/screens/documents/allocation_figure.h"
#include "accounting/src/ui/screens/documents/allocation_table.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/state/async_value.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kAllocateDialogWidth = 720;
constexpr int kAllocationDateWidth = 220;

} // namespace

QDate firstAllocationDate(const OnAccountPayment &payment, QDate today)
{
    // For a payment dated 10 March, a today of 5 March gives 10 March, and a today of 12 March
    // stays 12 March.
    return today < payment.date ? payment.date : today;
}

// m_money and m_date are worked out from the members m_ref and m_payment, since the parameters
// have been moved from by then. This depends on the order in which the class declares them.
AllocateDialog::AllocateDialog(tk::Ref ref, OnAccountPayment payment, std::optional<QString> documentId)
    : m_ref(std::move(ref)), m_payment(std::move(payment)), m_documentId(std::move(documentId)),
      m_money(m_ref.read(moneyProvider)), m_date(firstAllocationDate(m_payment, today()))
{
    m_dateField = new AcDateField({.label = QStringLiteral("Allocation date"), .value = m_date, .onChanged = [this](std::optional<QDate> day) {
                                       // An emptied field hands over none. m_date then keeps the
                                       // last day and is written back into the field, so there is
                                       // always a date to save.
                                       if (day)
                                           m_date = *day;
                                       m_dateField->setValue(m_date);
                                   }});
    m_dateField->setFixedWidth(kAllocationDateWidth);
    // Typing stores the text and refreshes the totals, as the table already shows what was typed.
    // Fill and clear change m_texts behind the table, so they must show the documents again.
    m_table = new AllocationTable(m_money, {.onChanged = [this](const QString &id, const QString &text) {
                                                m_texts.insert(id, text);
                                                refreshTotals();
                                            },
                                            .onFill = [this] {
                                                fillOldestFirst(m_open, m_payment.unallocatedMinor, m_money, m_texts);
                                                m_table->showDocuments(m_open, m_texts);
                                                refreshTotals();
                                            },
                                            .onClear = [this] {
                                                clearTexts(m_texts);
                                                m_table->showDocuments(m_open, m_texts);
                                                refreshTotals();
                                            }});
    m_onAccount = new AllocationFigure(QStringLiteral("On account"), false);
    m_allocating = new AllocationFigure(QStringLiteral("Allocating"), false);
    m_left = new AllocationFigure(QStringLiteral("Left on account"), true);
    auto *totals = new QHBoxLayout;
    totals->setSpacing(space::k24);
    totals->addStretch(1);
    totals->addWidget(m_onAccount);
    totals->addWidget(m_allocating);
    totals->addWidget(m_left);
    m_error = new AcBanner(QString(), AcTone::negative);
    m_error->setObjectName(QStringLiteral("allocateError"));
    m_error->hide();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(m_dateField, 0, Qt::AlignLeft);
    column->addWidget(m_table);
    column->addLayout(totals);
    column->addWidget(m_error);

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_allocate = acButton(QStringLiteral("Allocate"), ButtonRole::primary, [this] {
        if (!m_saving)
            tk::launch(this, allocate());
    });
    m_allocate->setObjectName(QStringLiteral("allocateAllocate"));
    m_allocate->setKitIcon(acKitIcon(AcIcon::swap));
    m_dialog = acDialog({.title = QStringLiteral("Allocate ") + m_payment.number,
                             .subtitle = m_payment.contactName.value_or(QString()) + QStringLiteral(" · ") +
                                         (m_payment.received ? QStringLiteral("received ") : QStringLiteral("paid ")) +
                                         formatDay(m_payment.date) + QStringLiteral(" · ") +
                                         m_money.format(m_payment.unallocatedMinor) + QStringLiteral(" on account"),
                             .body = body,
                             .actions = {cancel, m_allocate},
                             .width = kAllocateDialogWidth});
    m_dialog->setObjectName(QStringLiteral("allocateDialog"));
    // The shell owns this object from here on, so the handlers that capture `this` last as long as
    // the dialog, and the `new` in showAllocatePayment needs no delete.
    setParent(m_dialog);
    // The texts stay as typed when the money changes; the totals are read from them again under
    // the new one.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        m_table->setMoney(money);
        refreshTotals();
    });
    // A received payment is matched against the sales side, a paid one against purchases. While
    // that side has no value the list is empty, which leaves Allocate disabled.
    m_ref.watch(documentsProvider(m_payment.received), this, [this](const tk::AsyncValue<std::vector<TradeDocument>> &side) {
        m_open = side.value() ? openDocumentsOf(*side.value(), m_payment.contactId) : std::vector<TradeDocument>{};
        render();
    });
}

void AllocateDialog::render()
{
    // The texts are completed and prefilled before the table is shown, because it is given m_texts
    // to show.
    addMissingTexts(m_open, m_texts);
    prefillOnce();
    m_table->showDocuments(m_open, m_texts);
    m_allocate->setEnabled(!m_open.empty());
    refreshTotals();
}

// An empty list does not use up the one prefill, so it waits until there are open documents. Later
// news of the documents then leaves the user's own amount alone. With 300.00 on account, a
// document with 500.00 outstanding starts at 300.00 and one with 200.00 outstanding at 200.00.
// Without a document id nothing matches and nothing is prefilled.
void AllocateDialog::prefillOnce()
{
    if (m_prefilled || m_open.empty())
        return;
    m_prefilled = true;
    for (const TradeDocument &document : m_open)
        if (document.id == m_documentId)
            m_texts.insert(document.id, m_money.editable(std::min(outstandingOf(document), m_payment.unallocatedMinor)));
}

// With 800.00 on account, allocating 300.00 leaves 500.00 in blue. Allocating 1,000.00 would leave
// less than nothing, so the figure stops at zero and turns red. Allocating exactly 800.00 also
// shows zero, but in blue.
void AllocateDialog::refreshTotals()
{
    const qint64 allocating = allocatedTotal(m_texts, m_money);
    const qint64 unallocated = m_payment.unallocatedMinor;
    m_onAccount->setValue(m_money.plain(unallocated));
    m_allocating->setValue(m_money.plain(allocating));
    m_left->setValue(m_money.plain(std::max<qint64>(unallocated - allocating, 0)),
                     allocating > unallocated ? &AcColors::red : &AcColors::blue);
}

// None empties and hides the banner. Either way the body's height may change, so the dialog's
// layout is told to measure it again.
void AllocateDialog::showError(const std::optional<QString> &error)
{
    m_error->setMessage(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    m_dialog->updateGeometry();
}

QCoro::Task<> AllocateDialog::allocate()
{
    AllocationReading reading = readAllocations(m_open, m_texts, m_money);
    // Worded before the allocations are moved out of `reading`, so total() still sees the whole
    // reading.
    const QString success = QStringLiteral("Allocated ") + m_money.format(reading.total());
    OnAccountAllocation allocation{
        .payment = m_payment, .allocations = std::move(reading.allocations), .date = m_date, .money = m_money};
    // An error from reading the texts comes first; allocationRefusal is asked only when there was
    // none. Both leave the dialog open and m_saving unset, so the user can correct the amounts and
    // press again.
    if (const std::optional<QString> error = reading.error ? reading.error : allocationRefusal(allocation)) {
        showError(error);
        co_return;
    }
    // The button's handler starts nothing while this is set, so a second press during the save
    // cannot allocate the money twice.
    m_saving = true;
    m_allocate->setBusy(true);
    showError(std::nullopt);
    QCoro::Task<> call = allocateOnAccount(m_ref, std::move(allocation));
    const bool allocated = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), success));
    // Reset after a failed save too: the dialog then stays open with its texts and can be tried
    // again.
    m_saving = false;
    m_allocate->setBusy(false);
    if (allocated)
        closeAcDialog(m_dialog);
}

void showAllocatePayment(const QWidget *context, const OnAccountPayment &payment, const std::optional<QString> &documentId)
{
    (void)showAcDialog(context, [payment, documentId](tk::Ref ref) -> QWidget * {
        // Hands over the shell and not the AllocateDialog, which is a plain QObject living as the
        // shell's child. The payment and document id are captured as copies, so the caller's
        // references need not outlast the call.
        return (new AllocateDialog(std::move(ref), payment, documentId))->dialog();
    });
}

} // namespace oz::accounting
