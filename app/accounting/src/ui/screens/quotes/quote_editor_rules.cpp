/*
 * Converts between stored quote lines, the text rows of the editor's grid and the lines that are
 * sent or previewed. A stored line becomes a row through quoteRowOf, and the typed texts are
 * parsed back in quoteLineInputs, whose result quotePreviewLines reduces to what the document math
 * needs. The blank and priced tests decide which rows take part and how. The functions hold no
 * state, so results depend on their arguments alone.
 */
#include "accounting/src/ui/screens/quotes/quote_editor_rules.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"

namespace oz::accounting {
namespace {

bool keepsGeneratedPrice(const std::optional<LinePriceSource> &source)
{
    // An empty optional equals neither value, so a line without a price source gives false.
    return source == LinePriceSource::base || source == LinePriceSource::option;
}

} // namespace

QDate quoteValidUntil(QDate quoteDate)
{
    // Calendar days: a clock change in between moves no expiry.
    return quoteDate.addDays(kQuoteValidDays);
}

QuoteRowValues newQuoteRow(const std::optional<QString> &defaultTaxCodeId)
{
    // The other fields keep their defaults: the quantity is "1", yet the row counts as blank until
    // it gets a product, a description or a price.
    return {.taxCodeId = defaultTaxCodeId};
}

QuoteRowValues quoteRowOf(const QuoteLine &line, const Money &money)
{
    const bool free = !line.productId && !line.saleProductId;
    // A zero price on a line without products becomes empty text, because any price text, even a
    // zero, would make isPricedQuoteRow take the heading for a priced row. A product given away at
    // 0 keeps its price text.
    const bool noPrice = line.quantity == 0 || (line.unitPriceMinor == 0 && free);
    return {.id = line.id,
            .saleProductId = line.saleProductId,
            .priceSource = line.priceSource,
            .needsReview = line.needsReview,
            .generatedPriceMinor = keepsGeneratedPrice(line.priceSource) ? std::optional(line.unitPriceMinor) : std::nullopt,
            .productId = line.productId,
            .taxCodeId = line.taxCodeId,
            .accountId = line.accountId,
            .description = line.description.value_or(QString()),
            .quantity = formatQuantity(line.quantity),
            .unit = line.unit.value_or(QString()),
            .unitPrice = noPrice ? QString() : money.editable(line.unitPriceMinor),
            .discount = line.discountPercent == 0 ? QString() : formatQuantity(line.discountPercent)};
}

bool isBlankQuoteRow(const QuoteRowValues &row)
{
    return !row.productId && row.description.trimmed().isEmpty() && row.unitPrice.trimmed().isEmpty();
}

bool isPricedQuoteRow(const QuoteRowValues &row)
{
    return !isBlankQuoteRow(row) && (row.productId || row.saleProductId || !row.unitPrice.trimmed().isEmpty());
}

std::vector<QuoteLineInput> quoteLineInputs(const std::vector<QuoteRowValues> &rows, const Money &money)
{
    std::vector<QuoteLineInput> lines;
    for (const QuoteRowValues &row : rows) {
        if (isBlankQuoteRow(row))
            continue;
        // A heading goes out with quantity 0 and no tax code, whatever its row holds. The quantity
        // "1" of a new row is therefore dropped, and the stored 0 makes quoteRowOf bring the line
        // back as a heading.
        const bool priced = isPricedQuoteRow(row);
        // Text that doesn't parse as a number is sent as 0 rather than stopping the conversion.
        lines.push_back({.id = row.id,
                         .productId = row.productId,
                         .description = row.description.trimmed(),
                         .quantity = priced ? parseNumber(row.quantity).value_or(0) : 0,
                         .unit = row.unit.trimmed(),
                         .unitPriceMinor = money.parse(row.unitPrice).value_or(0),
                         .discountPercent = parseNumber(row.discount).value_or(0),
                         .taxCodeId = priced ? row.taxCodeId : std::nullopt,
                         .accountId = row.accountId});
    }
    return lines;
}

std::vector<DocumentLineInput> quotePreviewLines(const std::vector<QuoteLineInput> &lines)
{
    std::vector<DocumentLineInput> preview;
    preview.reserve(lines.size());
    for (const QuoteLineInput &line : lines)
        preview.push_back({.description = line.description,
                           .quantity = line.quantity,
                           .unitPriceMinor = line.unitPriceMinor,
                           .discountPercent = line.discountPercent,
                           .taxCodeId = line.taxCodeId});
    return preview;
}

std::optional<LinePriceSource> shownPriceSource(const QuoteRowValues &row, const Money &money)
{
    // With a generated price of 12500 minor units, typing another amount shows the row as
    // overridden, and typing the same amount again brings the stored source back. Text that yields
    // no price differs from the generated one too.
    if (!row.generatedPriceMinor || money.parse(row.unitPrice) == row.generatedPriceMinor)
        return row.priceSource;
    return LinePriceSource::overridden;
}

} // namespace oz::accounting
