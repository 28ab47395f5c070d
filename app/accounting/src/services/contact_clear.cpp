/*
 * Runs the bulk contact clear as the action handed to afterSafetyCopy. That action yields no
 * value, so the clear's result travels back through a shared ContactClearResult.
 */
#include "accounting/src/services/contact_clear.h"

#include "accounting/src/services/after_safety_copy.h"
#include "accounting/src/services/books.h"

namespace oz::accounting {
namespace {

// The arguments are taken by value so the coroutine frame owns them; references into the calling
// lambda could dangle once the clear suspends.
QCoro::Task<> clearContactsInto(std::shared_ptr<Books> books, ContactsInBooks inBooks, ContactsOnProjects onProjects,
                                std::shared_ptr<ContactClearResult> result)
{
    auto clearing = books->directory().clearContacts(inBooks, onProjects);
    const ContactClearResult cleared = co_await clearing;
    *result = cleared;
}

} // namespace

QCoro::Task<ClearedContacts> clearContactsAfterSafetyCopy(std::shared_ptr<Books> books, ContactsInBooks inBooks,
                                                        ContactsOnProjects onProjects)
{
    auto result = std::make_shared<ContactClearResult>();
    auto clearing = afterSafetyCopy(books, QStringLiteral("clear-contacts"), [books, inBooks, onProjects, result] {
        return clearContactsInto(books, inBooks, onProjects, result);
    });
    // `result` may be read only after this await. An exception here skips the return, so the
    // default-made result is not passed off as a finished clear.
    const QString copy = co_await clearing;
    co_return ClearedContacts{.result = *result, .safetyCopy = copy};
}

} // namespace oz::accounting
