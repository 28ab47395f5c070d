#pragma once
// What the contact dialogs ask of the books: save or delete a customer or supplier, and clear
// them out in bulk after a safety copy of the books. The server holds the rules of a contact
// (the dialog's fields check what is typed), so these have no refusal of their own. This header
// also brings the records the dialogs fill in and show.
#include "accounting/src/domain/contact_clear_preview.h"
#include "accounting/src/domain/contact_input.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz::accounting {

// The contact's id.
[[nodiscard]] QCoro::Task<QString> saveContact(tk::Ref ref, ContactInput contact);
[[nodiscard]] QCoro::Task<> deleteContact(tk::Ref ref, QString contactId);

// What the clear dialog chose for the contacts that cannot simply be deleted.
struct ContactClearChoices {
    ContactsInBooks inBooks = ContactsInBooks::archive;
    ContactsOnProjects onProjects = ContactsOnProjects::keep;

    friend bool operator==(const ContactClearChoices &, const ContactClearChoices &) = default;
};

// Writes the safety copy "clear-contacts" and only then clears; what the clear did, and where
// the copy is.
[[nodiscard]] QCoro::Task<ClearedContacts> clearContacts(tk::Ref ref, ContactClearChoices choices);

} // namespace oz::accounting
