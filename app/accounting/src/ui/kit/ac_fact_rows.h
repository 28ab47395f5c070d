#pragma once
// The pieces of the facts column beside a record's page (an order's, a quote's, a document's):
// a column of rows 8 apart (or `spacing` apart), and the link to a document made from the
// record (its number in the link colour beside its status pill; a click opens it).
//
//   new AcPanel({.title = "Summary", .child = acFactRows(rows)});
//   rows.push_back(new AcKeyValue("Bill", acDocumentLink(bill, "Draft bill", "orderBillLink", open)));
#include "accounting/src/data/schema/trade_document.h"
#include "core/theme/theme_tokens.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace oz::accounting {

[[nodiscard]] QWidget *acFactRows(const std::vector<QWidget *> &rows, int spacing = space::k8);

// `unnumbered` stands in for a draft's missing number; the link sits at the right of its room.
[[nodiscard]] QWidget *acDocumentLink(const TradeDocument &document, const QString &unnumbered, const QString &objectName,
                                      std::function<void()> open);

} // namespace oz::accounting
