#pragma once
// How a tax code treats the amounts it is applied to; the line math branches on it. Values in
// the books' declaration order. `export_` is the books' "export": the bare word is reserved.

namespace oz::accounting {

enum class TaxCategory { standard, reduced, zeroRated, export_, exempt, reverseCharge, imports, outOfScope };

} // namespace oz::accounting
