/*
 * Compares two invoice lists by id and records the rows removed, inserted or changed, or leaves
 * the change a reset when there is no earlier list or the kept rows swapped order.
 */
#include "core/app_database/invoice_list_change.h"

#include <QHash>

namespace oz {

InvoiceListChange InvoiceListChange::between(InvoiceRows before, InvoiceRows after)
{
    InvoiceListChange change{.before = std::move(before), .rows = std::move(after)};
    if (!change.before)
        return change;
    const std::vector<Invoice> &old = *change.before;
    const std::vector<Invoice> &now = *change.rows;
    QHash<QString, int> oldIndex;
    oldIndex.reserve(qsizetype(old.size()));
    for (int i = 0; i < int(old.size()); ++i)
        oldIndex.insert(old[std::size_t(i)].id, i);

    std::vector<bool> kept(old.size(), false);
    int lastKept = -1;
    for (int j = 0; j < int(now.size()); ++j) {
        const auto found = oldIndex.constFind(now[std::size_t(j)].id);
        if (found == oldIndex.constEnd()) {
            change.edits.inserted.push_back(j);
            continue;
        }
        // From A, B, C to A, C, B: C sets lastKept to 2, then B is found at 1. The half-filled
        // edits are dropped for a fresh value, whose reset is true by default.
        if (*found < lastKept)
            return InvoiceListChange{.before = change.before, .rows = change.rows};
        lastKept = *found;
        kept[std::size_t(*found)] = true;
        if (!(old[std::size_t(*found)] == now[std::size_t(j)]))
            change.edits.changed.push_back(j);
    }
    // Walking backwards gives the descending order in which each removal leaves the remaining
    // indices valid.
    for (int i = int(old.size()) - 1; i >= 0; --i) {
        if (!kept[std::size_t(i)])
            change.edits.removed.push_back(i);
    }
    change.reset = false;
    return change;
}

} // namespace oz
