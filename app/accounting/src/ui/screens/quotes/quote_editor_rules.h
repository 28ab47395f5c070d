#pragma once
// What the quote editor decides without its views: the values of one row of its grid, how a
// stored line becomes a row, which rows are blank (never saved) or headings (saved without
// quantity or tax), the lines a save sends, the quantity a price is asked for, the badge of a
// generated row whose price the user changed, and how long a new quote stays valid.
#include "accounting/src/domain/document_line_input.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/quote_intents.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// A new quote is valid for 30 calendar days.
inline constexpr int kQuoteValidDays = 30;

// One row of the grid: the ids it carries and the five texts as typed.
struct QuoteRowValues {
    std::optional<QString> id; // the stored line's; none for a row added here
    std::optional<QString> saleProductId;
    std::optional<LinePriceSource> priceSource;
    bool needsReview = false;
    // The price the catalogue set, kept only while it priced the line at base or option.
    std::optional<qint64> generatedPriceMinor;
    std::optional<QString> productId;
    std::optional<QString> taxCodeId;
    std::optional<QString> accountId;
    QString description;
    QString quantity = QStringLiteral("1");
    QString unit;
    QString unitPrice;
    QString discount;

    friend bool operator==(const QuoteRowValues &, const QuoteRowValues &) = default;
};

[[nodiscard]] QDate quoteValidUntil(QDate quoteDate);
[[nodiscard]] QuoteRowValues newQuoteRow(const std::optional<QString> &defaultTaxCodeId);
[[nodiscard]] QuoteRowValues quoteRowOf(const QuoteLine &line, const Money &money);

// No product, and neither a description nor a unit price.
[[nodiscard]] bool isBlankQuoteRow(const QuoteRowValues &row);
// A kept row with a product, a sale product or a unit price; any other kept row is a heading.
[[nodiscard]] bool isPricedQuoteRow(const QuoteRowValues &row);
// The lines sent, blank rows left out, in grid order.
[[nodiscard]] std::vector<QuoteLineInput> quoteLineInputs(const std::vector<QuoteRowValues> &rows, const Money &money);
// The same lines as the document math reads them, for the preview.
[[nodiscard]] std::vector<DocumentLineInput> quotePreviewLines(const std::vector<QuoteLineInput> &lines);
// The source a generated row shows: overridden once its price is no longer the generated one.
[[nodiscard]] std::optional<LinePriceSource> shownPriceSource(const QuoteRowValues &row, const Money &money);

} // namespace oz::accounting
