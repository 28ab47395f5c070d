/*
 * Builds the column list of a documents table, where each column pairs a cell with the key it
 * sorts by. The cell lambdas capture the shared `values` pointer and look inside it when they run,
 * so new money or a new day shows at the next repaint without new columns. Balance takes its cell
 * and its sort key from the same open-status test, which keeps the order in line with what is
 * shown.
 */
#include "accounting/src/ui/screens/documents/document_columns.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"

#include "accounting/src/domain/document_facts.h"
#include "accounting/src/ui/kit/document_cells.h"
#include "accounting/src/ui/screens/trade/trade_columns.h"

namespace oz::accounting {
namespace {

using Values = std::shared_ptr<const DocumentCellValues>;

// A missing text sorts as an empty string, so all drafts without a number tie with one another.
AcSortKey documentTextKey(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

// Shared by the Balance cell and its sort key; change the statuses here and both follow.
bool isOpenForBalance(const TradeDocument &document)
{
    return document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
}

AcCell documentBalanceCell(const TradeDocument &document, const Money &money)
{
    return isOpenForBalance(document) ? AcCell::amount(money, outstandingOf(document)).bolder() : AcCell::dash();
}

} // namespace

// The title is a link only once the document has a number; without one it is muted. Both are bold.
AcCell documentNumberCell(const TradeDocument &document)
{
    const QString title = documentTitle(document);
    return (document.number ? AcCell::link(title) : AcCell::muted(title)).bolder();
}

std::vector<AcColumn<TradeDocument>> documentColumns(bool sales, Values values)
{
    using Column = AcColumn<TradeDocument>;
    std::vector<Column> columns;
    columns.push_back({.label = QStringLiteral("Number"),
                       .cell = [](const TradeDocument &d) { return documentNumberCell(d); },
                       .sortKey = [](const TradeDocument &d) { return documentTextKey(d.number); }});
    columns.push_back({.label = QStringLiteral("Type"),
                       .cell = [](const TradeDocument &d) { return AcCell::muted(label(d.kind)); },
                       .sortKey = [](const TradeDocument &d) -> AcSortKey { return QString(label(d.kind)); }});
    columns.push_back(tradeContactColumn<TradeDocument>(sales ? QStringLiteral("Customer") : QStringLiteral("Supplier"), values));
    columns.push_back(tradeReferenceColumn<TradeDocument>());
    columns.push_back(tradeDayColumn(&TradeDocument::issueDate));
    columns.push_back(tradeDeadlineColumn<TradeDocument>(QStringLiteral("Due"), &TradeDocument::dueDate,
                                                         [values](const TradeDocument &d) { return isOverdue(d, values->today); }));
    columns.push_back(tradeTotalColumn<TradeDocument>([values](const TradeDocument &d) { return documentTotalCell(d, values->money); }));
    columns.push_back({.label = QStringLiteral("Balance"),
                       .numeric = true,
                       .cell = [values](const TradeDocument &d) { return documentBalanceCell(d, values->money); },
                       .sortKey = [](const TradeDocument &d) -> AcSortKey {
                           // A dash sorts as 0, so documents that are not open group together
                           // instead of sorting by a hidden amount.
                           return isOpenForBalance(d) ? outstandingOf(d) : qint64(0);
                       }});
    // Sorts by the numeric value of the status, so the order of the enum decides, not the
    // alphabet.
    columns.push_back({.label = QStringLiteral("Status"),
                       .cell = [values](const TradeDocument &d) { return documentStatusCell(d, values->today); },
                       .sortKey = [](const TradeDocument &d) -> AcSortKey { return qint64(d.status); }});
    return columns;
}

} // namespace oz::accounting
