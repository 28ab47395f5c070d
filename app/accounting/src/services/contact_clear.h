#pragma once
// Clearing out customers and suppliers in bulk: the preview of what clearing would meet, the
// two choices the user makes for contacts that cannot simply be deleted, the outcome those
// choices lead to, and the clear itself, which writes a safety copy of the books first.
#include "core/wire/enum_names.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace oz::accounting {

class Books;

// Contacts with accounting history (invoices, bills, payments, quotes): they stay visible, or
// are hidden from lists and pickers with history and balances kept.
enum class ContactsInBooks { keep, archive };

// Contacts without history that projects name as client: projects keep them, they are removed
// from their projects and deleted, or projects keep them hidden from lists and pickers.
enum class ContactsOnProjects { keep, unlink, archive };

// One contact in the preview.
struct ClearCandidate {
    QString id;
    QString name;

    [[nodiscard]] static ClearCandidate fromJson(const tk::Json &json);

    friend bool operator==(const ClearCandidate &, const ClearCandidate &) = default;
};

// What clearing did, or would do.
struct ContactClearResult {
    qint64 deleted = 0;
    qint64 archived = 0;
    qint64 kept = 0;

    // A count missing or null is 0.
    [[nodiscard]] static ContactClearResult fromJson(const tk::Json &json);

    friend bool operator==(const ContactClearResult &, const ContactClearResult &) = default;
};

struct ContactClearPreview {
    qint64 total = 0; // every customer and supplier
    std::vector<ClearCandidate> free;       // no history: always deleted
    std::vector<ClearCandidate> inBooks;    // ContactsInBooks decides
    std::vector<ClearCandidate> onProjects; // ContactsOnProjects decides

    // Throws DecodeError unless all four keys are there and of their kinds.
    [[nodiscard]] static ContactClearPreview fromJson(const tk::Json &json);

    // The outcome the dialog shows before anything is sent; the server reports what it did.
    [[nodiscard]] ContactClearResult expectedOutcome(ContactsInBooks inBooksChoice,
                                                     ContactsOnProjects onProjectsChoice) const;

    friend bool operator==(const ContactClearPreview &, const ContactClearPreview &) = default;
};

// What a clear did, and where the books as they were before it are saved.
struct ClearedContacts {
    ContactClearResult result;
    QString safetyCopy;
};

// Writes the safety copy "clear-contacts" of the books and only once it is written clears the
// contacts; a failed copy sends no clear and reaches the caller, and a failed clear keeps the
// copy only when the contacts may have been cleared (afterSafetyCopy).
[[nodiscard]] QCoro::Task<ClearedContacts> clearContactsAfterSafetyCopy(std::shared_ptr<Books> books, ContactsInBooks inBooks,
                                                                      ContactsOnProjects onProjects);

} // namespace oz::accounting

namespace oz {

template <>
struct EnumNames<accounting::ContactsInBooks> {
    static constexpr std::string_view kType = "ContactsInBooks";
    static constexpr std::array<std::string_view, 2> kNames{"keep", "archive"};
};

template <>
struct EnumNames<accounting::ContactsOnProjects> {
    static constexpr std::string_view kType = "ContactsOnProjects";
    static constexpr std::array<std::string_view, 3> kNames{"keep", "unlink", "archive"};
};

} // namespace oz
