#pragma once
// The hint over an open invoice or bill that its contact has money on account that can settle
// it, with "Allocate": straight into the allocate dialog for the one payment, or through
// "Which payment?" when there are several.
#include "accounting/src/data/schema/trade_document.h"

#include <toolkit/state/ref.h>

class QWidget;

namespace oz::accounting {

// None when nothing on account can settle `document`, or while that is not known yet.
[[nodiscard]] QWidget *onAccountBanner(tk::Ref ref, const TradeDocument &document);

} // namespace oz::accounting
