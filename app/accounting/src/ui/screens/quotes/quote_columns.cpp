/*
 * Builds the column descriptions of the quotes table from shared trade columns plus a status
 * column of its own. The callbacks written here capture the `values` pointer rather than a copy of
 * its contents, so each call reads the state of that moment. Expiry and status both go through
 * stateOf, which keeps them in agreement.
 */
#include "accounting/src/ui/screens/quotes/quote_columns.h"

#include "accounting/src/ui/screens/trade/trade_columns.h"

namespace oz::accounting {

std::vector<AcColumn<Quote>> quoteColumns(std::shared_ptr<const QuoteCellValues> values)
{
    using Column = AcColumn<Quote>;
    std::vector<Column> columns;
    columns.push_back(tradeNumberColumn<Quote>());
    columns.push_back(tradeContactColumn<Quote>(QStringLiteral("Customer"), values));
    columns.push_back(tradeReferenceColumn<Quote>());
    columns.push_back(tradeDayColumn(&Quote::date));
    columns.push_back(tradeDeadlineColumn<Quote>(QStringLiteral("Valid until"), &Quote::expiryDate, [values](const Quote &q) {
        return stateOf(q, values->documents) == QuoteState::expired;
    }));
    columns.push_back(tradeTotalColumn<Quote>([values](const Quote &q) {
        AcCell cell = AcCell::amount(values->money, q.totalMinor);
        // Clears the negative mark after the amount is built, so a total below zero isn't flagged.
        cell.negative = false;
        return cell;
    }));
    // Sorting uses the numeric value of the state, not the badge's text.
    columns.push_back({.label = QStringLiteral("Status"),
                       .cell = [values](const Quote &q) { return AcCell::badge(quoteBadge(stateOf(q, values->documents))); },
                       .sortKey = [values](const Quote &q) -> AcSortKey { return qint64(stateOf(q, values->documents)); }});
    return columns;
}

} // namespace oz::accounting
