#pragma once
// Clearing out customers and suppliers in bulk, as the books report it: the preview of what
// clearing would meet, the two choices the user makes for contacts that cannot simply be
// deleted, and the outcome those choices lead to.
#include "core/wire/enum_names.h"

#include <toolkit/json/json.h>

#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace oz::accounting {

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
