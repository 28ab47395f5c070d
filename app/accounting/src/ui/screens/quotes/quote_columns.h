#pragma once
// The seven columns of the quotes table. The cells read the page's current money, contacts,
// sales documents and day through `values`, which the page refreshes before it repaints.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_column.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"
#include "accounting/src/ui/screens/trade/trade_columns.h"

#include <QHash>

#include <memory>
#include <vector>

namespace oz::accounting {

using QuoteCellValues = TradeCellValues<SalesDocumentMap>;

[[nodiscard]] std::vector<AcColumn<Quote>> quoteColumns(std::shared_ptr<const QuoteCellValues> values);

} // namespace oz::accounting
