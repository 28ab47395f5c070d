#pragma once
// What one emission of the watched invoice list changed: the new list, immutable and shared
// (handing it over moves a pointer), and the rows that differ from the list before, found by
// id on the database's worker, so that a view updates the rows that changed and no others.
#include "core/app_database/invoice.h"

#include <memory>
#include <vector>

namespace oz {

using InvoiceRows = std::shared_ptr<const std::vector<Invoice>>;

struct InvoiceListChange {
    // Applied in this order they turn `before` into `rows`: the rows removed (indices in
    // `before`, descending), then the rows inserted (indices in `rows`, ascending), then the
    // rows changed in place (indices in `rows`, ascending).
    struct Edits {
        std::vector<int> removed;
        std::vector<int> inserted;
        std::vector<int> changed;
        friend bool operator==(const Edits &, const Edits &) = default;
    };

    // The list this change applies to; null for the first list.
    InvoiceRows before;
    InvoiceRows rows;
    // Set when there is nothing to apply to, or when rows kept changed their order: the whole
    // list is new.
    bool reset = true;
    Edits edits;

    [[nodiscard]] static InvoiceListChange between(InvoiceRows before, InvoiceRows after);
};

} // namespace oz
