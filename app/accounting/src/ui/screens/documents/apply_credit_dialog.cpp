/*
 * Runs the dialog that sets a credit off against another document of the same contact, and works
 * from either end. The documents watched from the provider pass through creditCandidates into
 * showCandidates, which refills the picker and keeps the choice if it is still on offer. Choosing
 * a candidate proposes an amount, and apply turns the pair into a credit application, sends it and
 * closes the dialog on success. m_chosen and m_busy together decide whether the button is enabled,
 * so refreshApply has to follow each change to either.
 */
#include "accounting/src/ui/screens/documents/apply_credit_dialog.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/state/async_value.h>

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kApplyCreditWidth = 480;

bool isOpenDocument(const TradeDocument &document)
{
    return document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
}

} // namespace

// Candidates must be of the opposite nature: for an invoice wantCredit is true and only credits
// pass, for a credit it is false and only the others do. Expenses and receipts are ruled out by
// name, whichever way round it is.
std::vector<TradeDocument> creditCandidates(const TradeDocument &document, const std::vector<TradeDocument> &side)
{
    const bool wantCredit = !isCredit(document.kind);
    std::vector<TradeDocument> candidates;
    for (const TradeDocument &other : side)
        if (other.id != document.id && other.contactId == document.contactId && isOpenDocument(other) &&
            other.kind != DocumentKind::expense && other.kind != DocumentKind::receipt && isCredit(other.kind) == wantCredit)
            candidates.push_back(other);
    return candidates;
}

// The members are initialised in the order they are declared, so m_ref already holds the moved
// reference when the money format is read from it.
ApplyCreditDialog::ApplyCreditDialog(tk::Ref ref, TradeDocument document)
    : m_ref(std::move(ref)), m_document(std::move(document)), m_money(m_ref.read(moneyProvider))
{
    // Only the wording depends on this here; apply works out the direction again for itself.
    const bool credit = isCredit(m_document.kind);
    m_candidate = new AcPickerField<TradeDocument>(
        {.label = credit ? QStringLiteral("Apply to") : QStringLiteral("Credit to use"),
         .labelOf = [this](const TradeDocument &other) {
             return other.number.value_or(QString()) + QStringLiteral(" · ") + m_money.format(outstandingOf(other));
         },
         .subtitleOf = [](const TradeDocument &other) {
             return QString(label(other.kind)) + QStringLiteral(" dated ") + formatDay(other.issueDate.date());
         },
         .onChanged = [this](const std::optional<TradeDocument> &other) { choose(other); },
         .hint = QStringLiteral("Select…")});
    m_candidate->setObjectName(QStringLiteral("applyCreditCandidate"));
    m_amount = new AcMoneyField({.label = QStringLiteral("Amount to apply")}, m_money);
    m_amount->setObjectName(QStringLiteral("applyCreditAmount"));
    m_none = acParagraph(QStringLiteral("applyCreditNone"),
                         credit ? QStringLiteral("This contact has no open documents to apply the credit to.")
                                : QStringLiteral("This contact has no unused credits."),
                         &AcText::muted);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(m_candidate);
    column->addWidget(m_amount);
    column->addWidget(m_none);

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_apply = acButton(QStringLiteral("Apply"), ButtonRole::primary, [this] {
        // Checked here as well as in the enabled state, so a press while a call is running can't
        // launch a second one.
        if (!m_busy && m_chosen)
            tk::launch(this, apply());
    });
    m_apply->setObjectName(QStringLiteral("applyCreditApply"));
    m_dialog = acDialog({.title = credit ? QStringLiteral("Apply credit to a document") : QStringLiteral("Apply an available credit"),
                             .subtitle = m_document.number.value_or(QString()) + QStringLiteral(" · ") +
                                         m_money.format(outstandingOf(m_document)) +
                                         (credit ? QStringLiteral(" available") : QStringLiteral(" outstanding")),
                             .body = body,
                             .actions = {cancel, m_apply},
                             .width = kApplyCreditWidth});
    m_dialog->setObjectName(QStringLiteral("applyCreditDialog"));
    // Makes the dialog the owner, so this object lives as long as the widgets whose handlers point
    // back to it.
    setParent(m_dialog);
    // Watching starts only now because both callbacks use the widgets created above.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        m_amount->setMoney(money);
    });
    // Passes true for a sales document and false for a purchase, so the candidates come from the
    // document's own side.
    m_ref.watch(documentsProvider(!isPurchase(m_document.kind)), this,
                [this](const tk::AsyncValue<std::vector<TradeDocument>> &side) {
                    // A side that has no value is treated as an empty list.
                    showCandidates(side.value() ? creditCandidates(m_document, *side.value()) : std::vector<TradeDocument>{});
                });
}

void ApplyCreditDialog::showCandidates(std::vector<TradeDocument> candidates)
{
    // Noted now, because the list is moved into the picker further down.
    const bool any = !candidates.empty();
    if (m_chosen) {
        // The chosen document is looked up by id and replaced with its fresh copy, so a changed
        // outstanding amount is taken over. If it is gone, the choice is dropped. The amount field
        // is not touched in either case.
        const auto still = std::find_if(candidates.begin(), candidates.end(),
                                        [this](const TradeDocument &other) { return other.id == m_chosen->id; });
        m_chosen = still == candidates.end() ? std::nullopt : std::optional(*still);
    }
    m_candidate->setItems(std::move(candidates));
    m_candidate->setValue(m_chosen);
    m_candidate->setVisible(any);
    m_amount->setVisible(any);
    m_none->setVisible(!any);
    // Null until the constructor has created the dialog.
    if (m_dialog)
        m_dialog->updateGeometry();
    refreshApply();
}

void ApplyCreditDialog::choose(const std::optional<TradeDocument> &candidate)
{
    m_chosen = candidate;
    m_candidate->setValue(m_chosen);
    // The smaller outstanding amount is the most both sides can take: a credit of 80 against an
    // invoice owing 50 proposes 50. Clearing the choice leaves the amount as it was.
    if (m_chosen)
        m_amount->setText(m_money.editable(std::min(outstandingOf(*m_chosen), outstandingOf(m_document))));
    refreshApply();
}

void ApplyCreditDialog::refreshApply()
{
    m_apply->setEnabled(m_chosen.has_value() && !m_busy);
}

QCoro::Task<> ApplyCreditDialog::apply()
{
    if (!m_chosen)
        co_return;
    const bool credit = isCredit(m_document.kind);
    // The credit always goes in as creditId and the document it settles as targetId, whichever of
    // the two the dialog was opened on.
    CreditApplication application{.creditId = credit ? m_document.id : m_chosen->id,
                                  .targetId = credit ? m_chosen->id : m_document.id,
                                  .amountMinor = m_money.parse(m_amount->text()),
                                  .date = today()};
    // Stops before the busy state is set, so the dialog stays open and usable.
    if (creditRefusal(application))
        co_return;
    // Set before the first suspension, so that the button is already locked while the call is
    // under way.
    m_busy = true;
    m_apply->setBusy(true);
    refreshApply();
    QCoro::Task<> call = applyDocumentCredit(m_ref, std::move(application));
    // Waits for the call and learns whether it succeeded. After a failure the busy state is lifted
    // but the dialog stays open, with the choice and the amount still in place.
    const bool applied = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Credit applied")));
    m_busy = false;
    m_apply->setBusy(false);
    refreshApply();
    if (applied)
        closeAcDialog(m_dialog);
}

void showApplyCredit(const QWidget *context, const DocumentBundle &bundle)
{
    (void)showAcDialog(context, [document = bundle.document](tk::Ref ref) -> QWidget * {
        // The new object needs no owner here: its constructor has made it a child of the dialog
        // that is returned.
        return (new ApplyCreditDialog(std::move(ref), document))->dialog();
    });
}

} // namespace oz::accounting
