/*
 * Builds the table set published on reconnection and tests whether a change set concerns a live
 * load.
 */
#include "accounting/src/data/remote/change_set.h"

#include <algorithm>

namespace oz::accounting {

ChangeSet fullTableSet()
{
    ChangeSet tables;
    for (const char *table : kFullTableSet)
        tables.insert(QString::fromUtf8(table));
    return tables;
}

bool meets(const ChangeSet &changed, const ChangeSet &watched)
{
    // False when either set is empty.
    return std::any_of(changed.begin(), changed.end(), [&watched](const QString &table) { return watched.contains(table); });
}

} // namespace oz::accounting
