#pragma once
// The rules of the print spec editor and its rows, as pure functions of the specs: how a typed
// width, height or quantity is written into a spec, when a row of a saved spec shows changes,
// when a new spec is worth sending, and when the editor starts with one shared reference.
#include "core/models/print_spec.h"

#include <QString>

#include <vector>

namespace oz {

// The size of a spec added by hand: "0×0 cm".
[[nodiscard]] QString emptySpecSize();
// A width or height as the row shows it: 20 for 20.0, 20.5 as it is.
[[nodiscard]] QString dimensionText(double value);
// The spec with its width, or its height, as typed; an emptied field is 0. The other dimension
// keeps its value and the unit stays ("cm" when the size had none).
[[nodiscard]] PrintSpec withWidthText(const PrintSpec &spec, const QString &typed);
[[nodiscard]] PrintSpec withHeightText(const PrintSpec &spec, const QString &typed);
// A whole number as typed, 0 for anything else (2.5, an empty field).
[[nodiscard]] int quantityFromText(const QString &typed);

// Which fields of a row's working copy differ from its spec: the reference as text, the width
// and height as numbers (20.0 is 20), the quantity.
struct SpecFieldChanges {
    bool ref = false;
    bool width = false;
    bool height = false;
    bool quantity = false;

    [[nodiscard]] bool any() const { return ref || width || height || quantity; }
    friend bool operator==(const SpecFieldChanges &, const SpecFieldChanges &) = default;
};
[[nodiscard]] SpecFieldChanges changesBetween(const PrintSpec &working, const PrintSpec &spec);

// The reference, size and quantity are the same: what a spec holds, whatever its id.
[[nodiscard]] bool holdsTheSame(const PrintSpec &a, const PrintSpec &b);

// No specs, or every reference equal to the first one's (a missing one equals only a missing one).
[[nodiscard]] bool sharesOneReference(const std::vector<PrintSpec> &specs);
// A new spec holds something to save: a size other than "0×0 cm", a quantity other than 1 or,
// outside single-reference mode, a reference that is not blank.
[[nodiscard]] bool isWorthSending(const PrintSpec &draft, bool singleReference);

} // namespace oz
