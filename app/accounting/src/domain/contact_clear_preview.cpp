/*
 * Decodes the preview and the result of a bulk contact clear-out, and predicts the result from the
 * preview. The preview's three candidate lists go through one helper, which decodes each entry as
 * a ClearCandidate. expectedOutcome works only on the sizes of those lists and the total, so it
 * needs nothing more once a preview is decoded.
 */
#include "accounting/src/domain/contact_clear_preview.h"

#include "accounting/src/data/reply_values.h"
#include "core/wire/record_rules.h"

namespace oz::accounting {
namespace {

qint64 countOf(const std::vector<ClearCandidate> &candidates)
{
    return qint64(candidates.size());
}

std::vector<ClearCandidate> candidatesOf(const JsonReader &reader, std::string_view key)
{
    return reader.list(key, [](const tk::Json &entry) { return ClearCandidate::fromJson(entry); });
}

} // namespace

ClearCandidate ClearCandidate::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "ClearCandidate");
    // The flag and the project count are read but not kept, since ClearCandidate has no field for
    // either.
    reader.checkOptional<bool>("isActive");
    (void)optionalWholeNumber(reader, "projects");
    return {.id = reader.required<QString>("id"), .name = reader.required<QString>("name")};
}

ContactClearResult ContactClearResult::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "ContactClearResult");
    (void)optionalWholeNumber(reader, "unlinkedProjects");
    return {
        .deleted = wholeNumberOr(reader, "deleted", 0),
        .archived = wholeNumberOr(reader, "archived", 0),
        .kept = wholeNumberOr(reader, "kept", 0),
    };
}

ContactClearPreview ContactClearPreview::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "ContactClearPreview");
    return {
        .total = wholeNumber(reader, "total"),
        .free = candidatesOf(reader, "free"),
        .inBooks = candidatesOf(reader, "inBooks"),
        .onProjects = candidatesOf(reader, "onProjects"),
    };
}

ContactClearResult ContactClearPreview::expectedOutcome(ContactsInBooks inBooksChoice,
                                                        ContactsOnProjects onProjectsChoice) const
{
    // With a total of 12, 5 free, 4 in the books and 2 on projects, choosing archive and unlink
    // gives 7 deleted, 4 archived and 1 kept.
    const qint64 deleted = countOf(free) + (onProjectsChoice == ContactsOnProjects::unlink ? countOf(onProjects) : 0);
    const qint64 archived = (inBooksChoice == ContactsInBooks::archive ? countOf(inBooks) : 0) +
                            (onProjectsChoice == ContactsOnProjects::archive ? countOf(onProjects) : 0);
    // Kept is what remains of the total, so a contact counted there but found in none of the lists
    // is kept too.
    return {.deleted = deleted, .archived = archived, .kept = saturatingSubtract(total, deleted + archived)};
}

} // namespace oz::accounting
