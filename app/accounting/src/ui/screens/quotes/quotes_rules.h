#pragma once
// What the quotes list makes of the books' quotes, without a widget: each quote's state with
// the invoice made from it, its badge, the quotes that pass the page's tab and search, the four
// figures over every quote whatever the filters, and the rows of the export.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_csv.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// Sales documents by id: where a quote finds its invoice.
using SalesDocumentMap = QHash<QString, TradeDocument>;

[[nodiscard]] SalesDocumentMap salesDocumentMap(const std::vector<TradeDocument> &documents);
// The invoice `quote` was turned into, when the map holds it.
[[nodiscard]] const TradeDocument *invoiceOf(const Quote &quote, const SalesDocumentMap &documents);
[[nodiscard]] QuoteState stateOf(const Quote &quote, const SalesDocumentMap &documents);

// "Open" info, "Expired" warning, "Accepted" and "Invoiced" positive, "Declined" neutral.
[[nodiscard]] AcBadgeLook quoteBadge(QuoteState state);

struct QuotesFilter {
    std::optional<QuoteState> state; // none: every state
    QString query;                   // lower case, untrimmed; empty matches every quote

    friend bool operator==(const QuotesFilter &, const QuotesFilter &) = default;
};

// The quotes in the state of the tab whose number, customer's name or reference holds the
// query, in the books' order.
[[nodiscard]] std::vector<Quote> filteredQuotes(const std::vector<Quote> &quotes, const QuotesFilter &filter,
                                                const SalesDocumentMap &documents, const QHash<QString, Contact> &contacts);

struct QuoteFigures {
    int open = 0;
    qint64 openTotal = 0;
    int expiring = 0; // open, valid until at most a week from today
    qint64 expiringTotal = 0;
    int accepted = 0;
    qint64 acceptedTotal = 0;
    int decided = 0; // dated this year and accepted, invoiced or declined
    int won = 0;     // the decided ones not declined

    friend bool operator==(const QuoteFigures &, const QuoteFigures &) = default;
};

[[nodiscard]] QuoteFigures quoteFigures(const std::vector<Quote> &quotes, const SalesDocumentMap &documents, QDate today);
// "67%" for 2 won of 3 decided, halves away from zero; "–" with nothing decided.
[[nodiscard]] QString winRateText(const QuoteFigures &figures);

// The header and one row per quote, amounts as plain digits.
[[nodiscard]] std::vector<AcCsvRow> quotesCsvRows(const std::vector<Quote> &quotes, const SalesDocumentMap &documents,
                                                  const QHash<QString, Contact> &contacts, const Money &money);

} // namespace oz::accounting
