#pragma once
// Clearing out customers and suppliers in bulk, which writes a safety copy of the books first.
#include "accounting/src/domain/contact_clear_preview.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace oz::accounting {

class Books;

// Writes the safety copy "clear-contacts" of the books and only once it is written clears the
// contacts; a failed copy sends no clear and reaches the caller, and a failed clear keeps the
// copy only when the contacts may have been cleared (afterSafetyCopy).
[[nodiscard]] QCoro::Task<ClearedContacts> clearContactsAfterSafetyCopy(std::shared_ptr<Books> books, ContactsInBooks inBooks,
                                                                      ContactsOnProjects onProjects);

} // namespace oz::accounting
