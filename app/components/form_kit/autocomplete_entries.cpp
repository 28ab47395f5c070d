/*
 * Filters the options by the typed text, then decides whether to add a create entry.
 */
#include "components/form_kit/autocomplete_entries.h"

#include <algorithm>

namespace oz {

std::vector<AutocompleteEntry> offeredEntries(const QStringList &options, const QString &text)
{
    const QString query = text.trimmed();
    std::vector<AutocompleteEntry> entries;
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i).contains(query, Qt::CaseInsensitive))
            entries.push_back({.option = i});
    }
    // Compares whole texts: with the option "Steel pipe", the query "steel" lists it and can still
    // be created.
    const bool exact = std::any_of(options.begin(), options.end(), [&query](const QString &option) {
        return option.compare(query, Qt::CaseInsensitive) == 0;
    });
    if (!query.isEmpty() && !exact)
        entries.push_back({.createQuery = query});
    return entries;
}

} // namespace oz
