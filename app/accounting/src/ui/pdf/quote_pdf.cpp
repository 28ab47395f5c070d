/*
 * Turns a quote bundle into printed pages, and those pages into PDF bytes. buildQuotePdf takes the
 * books' theme, QuotePage::layOut runs a short-lived QuoteLayout over the page, and printPdf draws
 * the result. The layout only gathers what is particular to a quote (facts, columns, cells,
 * totals, notes) and leaves placing it to TradeLayout::print. Columns and cells are built
 * separately, so the two must keep the same order and count.
 */
#include "accounting/src/ui/pdf/quote_pdf.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/pdf/document_tax_summary.h"
#include "accounting/src/ui/pdf/print_pdf.h"
#include "accounting/src/ui/pdf/trade_layout.h"

#include <algorithm>

namespace oz::accounting {

namespace {

// Holds references to the page and its quote, so it must not outlive the QuotePage it was made
// from.
class QuoteLayout final : TradeLayout
{
public:
    // The discount flag is settled once, over all lines including text ones, because columns() and
    // cellsOf() both branch on it and would fall out of step if they decided separately.
    QuoteLayout(const QuotePage &page, const PdfTheme &theme)
        : TradeLayout(page.settings, theme), m_page(page), m_quote(page.bundle.quote),
          m_discounted(std::any_of(page.bundle.lines.begin(), page.bundle.lines.end(),
                                   [](const QuoteLine &line) { return line.discountPercent != 0; }))
    {
    }

    PrintDocument layOut()
    {
        const std::vector<PrintColumn> columns = this->columns();
        std::vector<std::vector<PrintCell>> lines;
        int number = 0;
        for (const QuoteLine &line : m_page.bundle.lines) {
            // Only priced lines advance the number: priced, heading, priced prints 1, blank, 2.
            // The heading is passed a number too, but cellsOf ignores it.
            if (isPricedQuoteLine(line))
                ++number;
            lines.push_back(cellsOf(line, number, columns.size()));
        }
        // The notes callback captures this and is called inside print, while the layout is still
        // alive.
        return print({.letterhead = m_parts.letterhead(m_page.settings, QStringLiteral("Quotation"), m_page.logo),
                      .partyTitle = QStringLiteral("Prepared for"),
                      .contact = m_page.bundle.contact,
                      .facts = facts(),
                      .columns = columns,
                      .lines = std::move(lines),
                      // Unlike a document's, nothing on a quote is self-assessed: every known code with tax counts.
                      .totals = printTotals(m_money, m_quote.subtotalMinor, m_regime.taxName,
                                            taxByRate(m_page.bundle.lines, m_page.taxCodes, [](const TaxCode &) { return true; }),
                                            m_quote.totalMinor, m_page.settings.currencyCode),
                      .notes = [this](qreal width) { return notesColumn(width); },
                      .number = m_quote.number,
                      .footer = m_page.settings.invoiceFooter.isEmpty() ? m_page.settings.companyName : m_page.settings.invoiceFooter,
                      .mark = std::nullopt});
    }

private:
    std::vector<PrintFact> facts() const
    {
        std::vector<PrintFact> facts{{QStringLiteral("Quote number"), m_quote.number},
                                     {QStringLiteral("Date"), formatDay(m_quote.date.date())}};
        if (m_quote.expiryDate)
            facts.push_back({QStringLiteral("Valid until"), formatDay(m_quote.expiryDate->date())});
        if (m_quote.reference)
            facts.push_back({QStringLiteral("Reference"), *m_quote.reference});
        facts.push_back({QStringLiteral("Currency"), m_page.settings.currencyCode});
        return facts;
    }

    std::vector<PrintColumn> columns() const
    {
        // The number column is fixed at 18 and the rest share what remains. Shares add up to 10.3,
        // or 11.5 with the discount column, so the description shrinks from about 49% to 43% of
        // that remainder.
        std::vector<PrintColumn> columns{{QStringLiteral("#"), 18, 0, false},
                                         {QStringLiteral("DESCRIPTION"), 0, 5, false},
                                         {QStringLiteral("QTY"), 0, 1.2, true},
                                         {QStringLiteral("UNIT PRICE"), 0, 1.2, true}};
        if (m_discounted)
            columns.push_back({QStringLiteral("DISC %"), 0, 1.2, true});
        columns.push_back({m_regime.taxName.toUpper() + QStringLiteral(" %"), 0, 1.2, true});
        columns.push_back({QStringLiteral("AMOUNT"), 0, 1.7, true});
        return columns;
    }

    QString descriptionOf(const QuoteLine &line) const
    {
        if (line.description && !line.description->isEmpty())
            return *line.description;
        // With no product id the end iterator stands in, so a line without a product and one whose
        // product is not in the hash both give an empty text.
        const auto product = line.productId ? m_page.products.constFind(*line.productId) : m_page.products.cend();
        return product == m_page.products.cend() ? QString() : product->name;
    }

    std::vector<PrintCell> cellsOf(const QuoteLine &line, int number, std::size_t width) const
    {
        // A text line still needs a cell for each column, 6 or 7, all blank but the description at
        // index 1, right after the number.
        if (!isPricedQuoteLine(line)) {
            std::vector<PrintCell> cells(width);
            cells[1] = {descriptionOf(line)};
            return cells;
        }
        QString quantity = formatQuantity(line.quantity);
        if (line.unit && !line.unit->isEmpty())
            quantity += QLatin1Char(' ') + *line.unit;
        // A line without a tax code, or with one missing from the hash, prints "-"; a known code
        // at rate 0 goes through formatPercent instead, so the two stay distinct.
        const auto code = line.taxCodeId ? m_page.taxCodes.constFind(*line.taxCodeId) : m_page.taxCodes.cend();
        std::vector<PrintCell> cells{{QString::number(number)}, {descriptionOf(line)}, {quantity}, {m_money.plain(line.unitPriceMinor)}};
        // An undiscounted line gets an empty cell here, not none, or its tax and amount would
        // slide one column left.
        if (m_discounted)
            cells.push_back({line.discountPercent == 0 ? QString() : formatPercent(line.discountPercent)});
        cells.push_back({code == m_page.taxCodes.cend() ? QStringLiteral("-") : formatPercent(code->rate)});
        cells.push_back({m_money.plain(line.netMinor)});
        return cells;
    }

    PrintBlock notesColumn(qreal width) const
    {
        PrintBlock block{.width = width, .height = 0, .items = {}};
        // Writing starts at 0, so the y returned under the last text is also the block's height.
        block.height = m_parts.notesAndTerms(block, 0, m_quote.notes, m_quote.terms);
        return block;
    }

    const QuotePage &m_page;
    const Quote &m_quote;
    bool m_discounted;
};

} // namespace

bool isPricedQuoteLine(const QuoteLine &line)
{
    // Quantity 2 at price 0 is priced if a product or sale product is set and text otherwise;
    // quantity 0 is text whatever its price.
    return line.quantity != 0 && (line.unitPriceMinor != 0 || line.productId || line.saleProductId);
}

PrintDocument QuotePage::layOut(const PdfTheme &theme) const
{
    return QuoteLayout(*this, theme).layOut();
}

QByteArray buildQuotePdf(const QuotePage &page)
{
    const PdfTheme &theme = booksPdfTheme();
    // The same theme lays out and draws the pages, so text is painted with the theme it was
    // measured with.
    return printPdf(page.layOut(theme), theme);
}

} // namespace oz::accounting
