#pragma once
// The badges of a quote's lines: where its price came from, that it needs review, and that a
// task it was quoted from changed since.
#include "accounting/src/domain/quote_line.h"
#include "accounting/src/ui/kit/ac_badge.h"

namespace oz::accounting {

[[nodiscard]] AcBadgeLook priceSourceBadgeLook(LinePriceSource source);

[[nodiscard]] AcBadge *priceSourceBadge(LinePriceSource source);
[[nodiscard]] AcBadge *reviewBadge();
[[nodiscard]] AcBadge *taskChangedBadge();

} // namespace oz::accounting
