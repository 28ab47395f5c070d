/*
 * Works out what the quotes list shows from plain data, with no state of its own. The filter, the
 * figures and the export all get a quote's state through stateOf, which looks up the quote's
 * invoice in the map of sales documents, so they agree as long as they are given the same map.
 * Amounts are summed as whole minor units and turned into text only for the export.
 */
#include "accounting/src/ui/screens/quotes/quotes_rules.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/screens/trade/trade_search.h"

#include <cmath>

namespace oz::accounting {

SalesDocumentMap salesDocumentMap(const std::vector<TradeDocument> &documents)
{
    // Holds copies of the documents; if two share an id, the later one replaces the earlier.
    SalesDocumentMap map;
    map.reserve(qsizetype(documents.size()));
    for (const TradeDocument &document : documents)
        map.insert(document.id, document);
    return map;
}

// The result points into the map, so it must not be kept after the map is changed or destroyed.
// Null means either that the quote has no invoice id or that the map lacks that document.
const TradeDocument *invoiceOf(const Quote &quote, const SalesDocumentMap &documents)
{
    if (!quote.invoiceDocumentId)
        return nullptr;
    const auto found = documents.constFind(*quote.invoiceDocumentId);
    return found == documents.constEnd() ? nullptr : &*found;
}

QuoteState stateOf(const Quote &quote, const SalesDocumentMap &documents)
{
    return quote.stateWith(invoiceOf(quote, documents));
}

AcBadgeLook quoteBadge(QuoteState state)
{
    switch (state) {
    case QuoteState::open:
        return {QStringLiteral("Open"), AcTone::info};
    case QuoteState::expired:
        return {QStringLiteral("Expired"), AcTone::warning};
    case QuoteState::accepted:
        return {QStringLiteral("Accepted"), AcTone::positive};
    case QuoteState::invoiced:
        return {QStringLiteral("Invoiced"), AcTone::positive};
    case QuoteState::declined:
        return {QStringLiteral("Declined"), AcTone::neutral};
    }
    // Reached just for a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new state has no badge.
    return {};
}

std::vector<Quote> filteredQuotes(const std::vector<Quote> &quotes, const QuotesFilter &filter,
                                  const SalesDocumentMap &documents, const QHash<QString, Contact> &contacts)
{
    std::vector<Quote> kept;
    for (const Quote &quote : quotes) {
        // An unset state lets every quote through to the search.
        if (filter.state && stateOf(quote, documents) != *filter.state)
            continue;
        if (tradeSearchFinds(quote, filter.query, contacts))
            kept.push_back(quote);
    }
    return kept;
}

QuoteFigures quoteFigures(const std::vector<Quote> &quotes, const SalesDocumentMap &documents, QDate today)
{
    // Calendar days, not seconds: a week after the end of summer time is still seven days.
    const QDate weekAhead = today.addDays(7);
    const QDate yearStart(today.year(), 1, 1);
    QuoteFigures figures;
    for (const Quote &quote : quotes) {
        const QuoteState state = stateOf(quote, documents);
        if (state == QuoteState::open) {
            ++figures.open;
            figures.openTotal += quote.totalMinor;
            // The last day counts: with today 3 March, a quote valid until 10 March is included
            // and one valid until 11 March is not. These quotes stay in the open figures as well.
            if (quote.expiryDate && quote.expiryDate->date() <= weekAhead) {
                ++figures.expiring;
                figures.expiringTotal += quote.totalMinor;
            }
        }
        // Accepted quotes count here whatever their year, unlike in the win rate below.
        if (state == QuoteState::accepted) {
            ++figures.accepted;
            figures.acceptedTotal += quote.totalMinor;
        }
        const bool decided =
            state == QuoteState::accepted || state == QuoteState::invoiced || state == QuoteState::declined;
        // The year is that of the quote's own date, not of the decision: a quote dated 30 December
        // and accepted in January is left out of the new year's rate.
        if (decided && quote.date.date() >= yearStart) {
            ++figures.decided;
            if (state != QuoteState::declined)
                ++figures.won;
        }
    }
    return figures;
}

QString winRateText(const QuoteFigures &figures)
{
    if (figures.decided == 0)
        return QStringLiteral("–");
    // Multiplying by 100.0 keeps the fraction until the rounding: 1 won of 8 decided is 12.5 and
    // gives "13%".
    return QString::number(std::lround(figures.won * 100.0 / figures.decided)) + QLatin1Char('%');
}

std::vector<AcCsvRow> quotesCsvRows(const std::vector<Quote> &quotes, const SalesDocumentMap &documents,
                                    const QHash<QString, Contact> &contacts, const Money &money)
{
    std::vector<AcCsvRow> rows;
    rows.reserve(quotes.size() + 1);
    rows.push_back({QStringLiteral("Number"), QStringLiteral("Customer"), QStringLiteral("Reference"), QStringLiteral("Date"),
                    QStringLiteral("Valid until"), QStringLiteral("Net"), QStringLiteral("Tax"), QStringLiteral("Total"),
                    QStringLiteral("Status")});
    // The cells must stay in the order of the header row above. A missing reference or expiry date
    // still fills its cell with an empty string, so later columns do not shift.
    for (const Quote &quote : quotes)
        rows.push_back({quote.number, tradeContactName(quote, contacts), quote.reference.value_or(QString()),
                        formatDay(quote.date.date()), quote.expiryDate ? formatDay(quote.expiryDate->date()) : QString(),
                        money.editable(quote.subtotalMinor), money.editable(quote.taxMinor), money.editable(quote.totalMinor),
                        QString(label(stateOf(quote, documents)))});
    return rows;
}

} // namespace oz::accounting
