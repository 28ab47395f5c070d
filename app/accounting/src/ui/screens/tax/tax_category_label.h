#pragma once
// How a tax code treats its lines on the return, in the words of the tax code list and dialog.
#include "accounting/src/data/enums.h"

#include <QString>

namespace oz::accounting {

// "Standard rated", "Reduced rate", … "Out of scope".
[[nodiscard]] QString label(TaxCategory category);

} // namespace oz::accounting
