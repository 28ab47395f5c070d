#pragma once
// The dialog that adds a customer or supplier to the books or edits one: who it is, how to reach
// it, its payment terms and (for customers) its price list, its notes and, when editing, whether
// it is still active. Under the tax number a line tells whether the number fits the book's rule;
// it never blocks saving, since a contact abroad carries another country's number. The dialog
// saves through the books' directory and closes with the saved contact's id; "Delete" removes
// the contact and closes without one. Every section opens it through showContactDialog.
//
//   const std::optional<QString> id = co_await tk::guarded(this, showContactDialog(this, {.kind = ContactKind::supplier,
//                                                                                         .prefill = scannedSupplier}));
#include "accounting/src/data/schema/contact.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

namespace oz::accounting {

class AcNumberField;
class AcSwitchRow;
class AcTextField;
template <class T>
class AcDropdown;

// Starting texts for a new contact, such as the supplier read from a scanned bill. A value the
// edited contact already has wins over its prefill.
struct ContactPrefill {
    std::optional<QString> name;
    std::optional<QString> taxNumber;
    std::optional<QString> address;
    std::optional<QString> email;
    std::optional<QString> phone;
};

struct ContactDialogArgs {
    std::optional<Contact> contact; // none: a new contact
    std::optional<ContactKind> kind; // what a new contact starts as; a customer without it
    ContactPrefill prefill;
};

class ContactDialog final : public QObject
{
    Q_OBJECT

public:
    ContactDialog(tk::Ref ref, ContactDialogArgs args);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] ContactKind kind() const { return m_kind; }
    void setKind(ContactKind kind);
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcTextField *taxNumberField() const { return m_taxNumber; }
    [[nodiscard]] AcTextField *emailField() const { return m_email; }
    [[nodiscard]] AcTextField *phoneField() const { return m_phone; }
    [[nodiscard]] AcTextField *addressField() const { return m_address; }
    [[nodiscard]] AcNumberField *termsField() const { return m_terms; }
    [[nodiscard]] AcTextField *notesField() const { return m_notes; }
    [[nodiscard]] AcDropdown<ContactKind> *kindField() const { return m_kindField; }
    // Hidden while the contact is a supplier.
    [[nodiscard]] AcDropdown<std::optional<QString>> *priceListDropdown() const { return m_priceList; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    // Null for a new contact.
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] AcSwitchRow *activeSwitch() const { return m_activeSwitch; }

    void save();
    void remove();

private:
    void refreshTitle();
    void refreshTaxNumber();
    void refreshPriceLists();
    QCoro::Task<> saving();
    QCoro::Task<> removing();

    tk::Ref m_ref;
    std::optional<Contact> m_contact;
    ContactKind m_kind;
    std::optional<QString> m_priceListId;
    bool m_active = true;
    bool m_busy = false;
    ModalShell *m_dialog = nullptr;
    AcTextField *m_name = nullptr;
    AcDropdown<ContactKind> *m_kindField = nullptr;
    AcTextField *m_taxNumber = nullptr;
    QWidget *m_taxNumberBox = nullptr;
    AcTextField *m_email = nullptr;
    AcTextField *m_phone = nullptr;
    AcTextField *m_address = nullptr;
    AcNumberField *m_terms = nullptr;
    AcDropdown<std::optional<QString>> *m_priceList = nullptr;
    AcTextField *m_notes = nullptr;
    AcSwitchRow *m_activeSwitch = nullptr;
    RoleButton *m_save = nullptr;
    RoleButton *m_delete = nullptr;
};

// Shows the dialog over `context`; completes with the saved contact's id, or none when it was
// cancelled, dismissed or the contact deleted.
[[nodiscard]] tk::Future<std::optional<QString>> showContactDialog(const QWidget *context, ContactDialogArgs args = {});

} // namespace oz::accounting
