/*
 * Forwards the contact dialogs' requests to the books: single saves and deletes go to the
 * directory, the bulk clear to its own coroutine.
 */
#include "accounting/src/intents/contact_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"
#include "accounting/src/services/contact_clear.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<QString> saveContact(tk::Ref ref, ContactInput contact)
{
    // Held until the call ends, so that a module closed meanwhile cannot free them under it.
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->directory().saveContact(std::move(contact));
}

QCoro::Task<> deleteContact(tk::Ref ref, QString contactId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->directory().deleteContact(std::move(contactId));
}

QCoro::Task<ClearedContacts> clearContacts(tk::Ref ref, ContactClearChoices choices)
{
    std::shared_ptr<Books> books = ref.read(booksProvider);
    // The pointer itself is handed over, not a service reached through it, and it is not const so
    // that the move can pass it on; nothing after this may use it.
    co_return co_await clearContactsAfterSafetyCopy(std::move(books), choices.inBooks, choices.onProjects);
}

} // namespace oz::accounting
