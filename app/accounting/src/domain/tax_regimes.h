#pragma once
// The built-in table of tax regimes, the same for every organization, in the order the setup
// wizard offers them. The last one, "generic", stands for every other place and unknown ids.
#include "accounting/src/domain/tax_regime.h"

#include <QString>

#include <vector>

namespace oz::accounting {

[[nodiscard]] const std::vector<TaxRegime> &taxRegimes();

// The regime with exactly that id (case matters); otherwise the generic one.
[[nodiscard]] const TaxRegime &regimeById(const QString &id);

} // namespace oz::accounting
