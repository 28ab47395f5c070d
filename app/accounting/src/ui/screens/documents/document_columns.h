#pragma once
// The columns of a table of trade documents: Number, Type, the contact, Reference, Date, Due,
// Total, Balance and Status, each with its cell and the value it sorts by. The cells read the
// books' money, contacts and today from the shared values the page updates, so the columns are
// made once for the table's life. A credit's total is shown negative; an open document's
// balance is shown, every other status a dash.
//
//   auto values = std::make_shared<DocumentCellValues>();
//   auto *table = new AcTable<TradeDocument>(documentColumns(true, values), {...});
//   values->contacts = lookups.contactMap();   // then repaint the table
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_column.h"
#include "accounting/src/ui/screens/trade/trade_columns.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <vector>

namespace oz::accounting {

using DocumentCellValues = TradeCellValues<>;

// `sales`: the contact column reads "Customer", else "Supplier".
[[nodiscard]] std::vector<AcColumn<TradeDocument>> documentColumns(bool sales,
                                                                   std::shared_ptr<const DocumentCellValues> values);

// The number: link blue, a draft's title muted.
[[nodiscard]] AcCell documentNumberCell(const TradeDocument &document);

} // namespace oz::accounting
