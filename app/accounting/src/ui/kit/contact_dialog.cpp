/*
 * Builds a form from a contact or from prefilled texts, keeps it in step with the loaded settings
 * and price lists, and writes it back. The constructor fills the fields, wraps them in the modal
 * shell and then subscribes to the two providers, whose changes run the refresh methods. Kind,
 * price list and active state live in members that the controls' callbacks update, while the other
 * values are read from the fields at saving. Saving and deleting run as coroutines that share one
 * busy flag, and each closes the shell only when its call succeeded.
 */
#include "accounting/src/ui/kit/contact_dialog.h"

#include "accounting/src/domain/contact_rules.h"
#include "accounting/src/intents/contact_intents.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_form_section.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_validated.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kContactDialogWidth = 640;

// Picks the starting text of one optional field, named by a member pointer so that tax number,
// email, phone and address share the rule. An empty stored text counts as missing: a contact whose
// phone is "" still takes the prefilled phone, and without a prefill the field starts empty.
QString contactStartText(const std::optional<Contact> &contact, std::optional<QString> Contact::*field,
                         const std::optional<QString> &prefill)
{
    if (contact && (*contact).*field && !((*contact).*field)->isEmpty())
        return *((*contact).*field);
    return prefill.value_or(QString());
}

// The same rule for the name, which is a plain string in Contact and so can't go through the
// member pointer above.
QString contactStartName(const std::optional<Contact> &contact, const std::optional<QString> &prefill)
{
    return contact && !contact->name.isEmpty() ? contact->name : prefill.value_or(QString());
}

// Null while the settings have no value, so callers need a fallback. The pointer refers to the
// loaded value and is not owned; both callers use it at once and don't store it.
const BookSettings *contactBookSettings(const tk::Ref &ref)
{
    const auto &loaded = ref.read(settingsProvider);
    return loaded.value() ? &*loaded.value() : nullptr;
}

QString newContactTitle(ContactKind kind)
{
    return QStringLiteral("New ") + contactKindLabel(kind).toLower();
}

} // namespace

// The initialisers after m_contact read it instead of args.contact, which has been moved from by
// then. This relies on m_contact being declared before m_kind, m_priceListId and m_active in the
// class.
ContactDialog::ContactDialog(tk::Ref ref, ContactDialogArgs args)
    : m_ref(std::move(ref)), m_contact(std::move(args.contact)),
      m_kind(m_contact ? m_contact->kind : args.kind.value_or(ContactKind::customer)),
      m_priceListId(m_contact ? m_contact->priceListId : std::nullopt), m_active(m_contact ? m_contact->isActive : true)
{
    const ContactPrefill &prefill = args.prefill;
    const BookSettings *settings = contactBookSettings(m_ref);
    // An edited contact keeps its own term, even 0. A new one takes the book's default, or the
    // fallback constant while the settings aren't loaded. This is decided once: settings that
    // arrive later refresh only the tax number's label and hint, so a term already typed stays.
    const qint64 terms = m_contact ? m_contact->paymentTermsDays
                                   : (settings ? settings->defaultPaymentTermsDays : kFallbackPaymentTermsDays);

    m_name = new AcTextField({.label = QStringLiteral("Name"), .text = contactStartName(m_contact, prefill.name),
                              .autofocus = !m_contact});
    m_name->setObjectName(QStringLiteral("contactName"));
    m_kindField = new AcDropdown<ContactKind>({.label = QStringLiteral("Relationship"),
                                               .value = m_kind,
                                               .items = {{ContactKind::customer, contactKindLabel(ContactKind::customer)},
                                                         {ContactKind::supplier, contactKindLabel(ContactKind::supplier)},
                                                         {ContactKind::both, contactKindLabel(ContactKind::both)}},
                                               .onChanged = [this](const ContactKind &kind) { setKind(kind); }});
    m_kindField->setObjectName(QStringLiteral("contactKind"));
    // Starts with the hint for an unknown regime and no number; the refreshTaxNumber call at the
    // end of the constructor replaces it, which also covers a prefilled number.
    m_taxNumber = new AcTextField({.label = QStringLiteral("Tax number"),
                                   .text = contactStartText(m_contact, &Contact::taxNumber, prefill.taxNumber),
                                   .help = taxNumberHintLine(nullptr, {}),
                                   .onChanged = [this](const QString &) { refreshTaxNumber(); }});
    m_taxNumber->setObjectName(QStringLiteral("contactTaxNumber"));
    m_email = new AcTextField({.label = QStringLiteral("Email"),
                               .text = contactStartText(m_contact, &Contact::email, prefill.email),
                               .keyboard = Qt::ImhEmailCharactersOnly});
    m_email->setObjectName(QStringLiteral("contactEmail"));
    m_phone = new AcTextField({.label = QStringLiteral("Phone"),
                               .text = contactStartText(m_contact, &Contact::phone, prefill.phone),
                               .keyboard = Qt::ImhDialableCharactersOnly});
    m_phone->setObjectName(QStringLiteral("contactPhone"));
    m_address = new AcTextField({.label = QStringLiteral("Address"),
                                 .text = contactStartText(m_contact, &Contact::address, prefill.address),
                                 .maxLines = 2});
    m_address->setObjectName(QStringLiteral("contactAddress"));
    // The validator uses the same parser as saving, so a text the field accepts is one that saving
    // can turn into days.
    m_terms = new AcNumberField({.label = QStringLiteral("Payment terms"),
                                 .text = QString::number(terms),
                                 .suffix = QStringLiteral("days"),
                                 .validator = [](const QString &text) -> std::optional<QString> {
                                     if (!paymentTermsFromText(text))
                                         return QStringLiteral("Must not be negative");
                                     return std::nullopt;
                                 }});
    m_terms->setObjectName(QStringLiteral("contactTerms"));
    // Created without items; refreshPriceLists supplies them once the dialog is built and again
    // whenever the provider changes.
    m_priceList = new AcDropdown<std::optional<QString>>(
        {.label = QStringLiteral("Price list"),
         .value = m_priceListId,
         .onChanged = [this](const std::optional<QString> &id) {
             // The member has to follow the choice, because refreshPriceLists hands it back as the
             // selected value and saving reads it instead of the dropdown.
             m_priceListId = id;
             m_priceList->setValue(id);
         },
         .help = QStringLiteral("Applied automatically on this customer's invoices")});
    m_priceList->setObjectName(QStringLiteral("contactPriceList"));
    m_notes = new AcTextField({.label = QStringLiteral("Notes"), .text = m_contact ? m_contact->notes.value_or(QString()) : QString(),
                               .maxLines = 2});
    m_notes->setObjectName(QStringLiteral("contactNotes"));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AcFormSection(QStringLiteral("Identification"), new AcFormGrid({m_name, m_kindField, m_taxNumber}, 2, 14)));
    auto *communication = new QWidget;
    auto *communicationColumn = new QVBoxLayout(communication);
    communicationColumn->setContentsMargins(0, 0, 0, 0);
    communicationColumn->setSpacing(14);
    communicationColumn->addWidget(new AcFormGrid({m_email, m_phone}, 2, 14));
    communicationColumn->addWidget(m_address);
    column->addWidget(new AcFormSection(QStringLiteral("Communication"), communication));
    column->addWidget(new AcFormSection(QStringLiteral("Commercial terms"), new AcFormGrid({m_terms, m_priceList}, 2, 14)));
    column->addWidget(m_notes);
    // A new contact gets no switch, so m_activeSwitch stays null and m_active keeps its starting
    // value of true.
    if (m_contact) {
        column->addSpacing(14);
        m_activeSwitch = new AcSwitchRow(QStringLiteral("Active"), QStringLiteral("Archived contacts are hidden from pickers"),
                                         m_active, [this](bool active) {
                                             m_active = active;
                                             m_activeSwitch->setValue(active);
                                         });
        m_activeSwitch->setObjectName(QStringLiteral("contactActive"));
        column->addWidget(m_activeSwitch);
    }

    std::vector<QWidget *> actions;
    // Delete is passed as the leading action, apart from the list of the other buttons. For a new
    // contact it stays null, and the shell is given that null.
    if (m_contact) {
        m_delete = acButton(QStringLiteral("Delete"), ButtonRole::destructive, [this] { remove(); });
        m_delete->setObjectName(QStringLiteral("contactDelete"));
    }
    // The callback reads m_dialog when tapped, not now, so the button can be made before the shell
    // exists. Closing without a value makes the dialog's future complete with none.
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    cancel->setObjectName(QStringLiteral("contactCancel"));
    actions.push_back(cancel);
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] { save(); });
    m_save->setObjectName(QStringLiteral("contactSave"));
    actions.push_back(m_save);
    m_dialog = acDialog({.title = m_contact ? QStringLiteral("Edit contact") : newContactTitle(m_kind),
                             .subtitle = m_contact ? m_contact->name : QString(),
                             .body = body,
                             .actions = std::move(actions),
                             .leadingAction = m_delete,
                             .width = kContactDialogWidth});
    m_dialog->setObjectName(QStringLiteral("contactDialog"));
    // Ties this object's life to the shell: when the shell is destroyed, this object goes with it,
    // along with the state the button callbacks use.
    setParent(m_dialog);

    // The watches report later changes; the direct calls below them bring the form up to date with
    // what is loaded already.
    m_ref.watch(settingsProvider, this, [this](const auto &) { refreshTaxNumber(); });
    m_ref.watch(priceListsProvider, this, [this](const auto &) { refreshPriceLists(); });
    refreshTaxNumber();
    refreshPriceLists();
    // setKind hasn't run for the starting kind, so its visibility rule is applied here once.
    m_priceList->setVisible(m_kind != ContactKind::supplier);
}

// The one path for a change of kind, whether from the dropdown or from a caller: member, control,
// price list visibility and title move together.
void ContactDialog::setKind(ContactKind kind)
{
    m_kind = kind;
    m_kindField->setValue(kind);
    // A supplier buys from no price list, but the choice is kept for a switch back.
    m_priceList->setVisible(kind != ContactKind::supplier);
    refreshTitle();
}

// Only a new contact names its kind in the title, for example "New supplier" after a switch; an
// edited one keeps "Edit contact".
void ContactDialog::refreshTitle()
{
    if (!m_contact)
        m_dialog->setTitle(newContactTitle(m_kind));
}

// Runs on each edit of the number and on each settings change. The label and hint are found by
// object name inside the field, so renaming either of them there would silently stop its update.
void ContactDialog::refreshTaxNumber()
{
    const BookSettings *settings = contactBookSettings(m_ref);
    const TaxRegime *regime = settings ? &settings->regime() : nullptr;
    if (auto *label = m_taxNumber->findChild<QLabel *>(QStringLiteral("acFieldLabel")))
        label->setText(regime ? regime->taxNumberLabel : QStringLiteral("Tax number"));
    if (auto *hint = m_taxNumber->findChild<QLabel *>(QStringLiteral("acFieldHelp")))
        hint->setText(taxNumberHintLine(regime, m_taxNumber->text()));
}

void ContactDialog::refreshPriceLists()
{
    const auto &loaded = m_ref.read(priceListsProvider);
    // The entry without an id stands first and means no special list, so two loaded lists give
    // three items. While nothing is loaded it is the only item, yet m_priceListId is still passed
    // on and the stored choice isn't lost.
    std::vector<std::pair<std::optional<QString>, QString>> items{{std::nullopt, QStringLiteral("Standard prices")}};
    if (loaded.value())
        for (const PriceList &list : *loaded.value())
            items.emplace_back(list.id, list.name);
    m_priceList->setItems(std::move(items), m_priceListId);
}

void ContactDialog::save()
{
    // The flag is shared with remove, so a save can't start while a deletion is waiting for its
    // answer, nor the other way round.
    if (!m_busy)
        tk::launch(this, saving());
}

void ContactDialog::remove()
{
    // The contact is checked too, because removing reads its id without a test of its own.
    if (!m_busy && m_contact)
        tk::launch(this, removing());
}

QCoro::Task<> ContactDialog::saving()
{
    // A negative term is refused here: it would make invoices fall due before they are issued.
    if (!acValidateForm(m_dialog))
        co_return;
    // Parsed again because the validator returns only a message, not the number; the check keeps
    // the dereference below valid.
    const std::optional<qint64> terms = paymentTermsFromText(m_terms->text());
    if (!terms)
        co_return;
    // A new contact goes out without an id. The price list is dropped for a supplier only in this
    // input: a customer with a list who is switched to supplier is saved with none, while
    // m_priceListId still holds it.
    ContactInput input{.id = m_contact ? std::optional(m_contact->id) : std::nullopt,
                       .kind = m_kind,
                       .name = m_name->text(),
                       .email = m_email->text(),
                       .phone = m_phone->text(),
                       .address = m_address->text(),
                       .taxNumber = m_taxNumber->text(),
                       .paymentTermsDays = *terms,
                       .priceListId = m_kind == ContactKind::supplier ? std::nullopt : m_priceListId,
                       .notes = m_notes->text(),
                       .isActive = m_active};
    m_busy = true;
    m_save->setBusy(true);
    // An empty result means nothing was saved: the dialog stays open with its texts and the button
    // is released for another try.
    const std::optional<QString> savedId =
        co_await tk::guarded(this, runGuarded(m_dialog, saveContact(m_ref, std::move(input)), QStringLiteral("Contact saved")));
    m_busy = false;
    m_save->setBusy(false);
    if (savedId)
        closeAcDialog(m_dialog, *savedId);
}

// Follows the same course as saving but closes without a value, so whoever opened the dialog gets
// none, just as after a cancel.
QCoro::Task<> ContactDialog::removing()
{
    m_busy = true;
    m_delete->setBusy(true);
    const bool deleted = co_await tk::guarded(
        this, runGuarded(m_dialog, deleteContact(m_ref, m_contact->id), QStringLiteral("Contact deleted")));
    m_busy = false;
    m_delete->setBusy(false);
    if (deleted)
        closeAcDialog(m_dialog);
}

tk::Future<std::optional<QString>> showContactDialog(const QWidget *context, ContactDialogArgs args)
{
    // The builder returns the shell, not the ContactDialog, which the shell owns as its child. The
    // captured args are const inside the lambda and are therefore copied into the dialog.
    return showAcDialog<QString>(context, [args = std::move(args)](tk::Ref ref) -> QWidget * {
        return (new ContactDialog(std::move(ref), args))->dialog();
    });
}

} // namespace oz::accounting
