/*
 * Builds the measured parts of a printed document: letterhead, titled boxes, facts, table header
 * and rows, totals. Apart from notesAndTerms, which adds to a given block, a part is a PrintBlock
 * laid out from (0, 0) with its height worked out, so that a larger block or the page flow can
 * place it. Items are painted in the order they were added, so a ground has to come before the
 * text on it. Table header and rows share columnWidths, which keeps cells under their headings.
 */
#include "accounting/src/ui/pdf/print_parts.h"

#include "accounting/src/domain/number_format.h"

#include <QStringList>

#include <algorithm>

namespace oz::accounting {

namespace {

constexpr qreal kBoxPadding = 8;
constexpr qreal kStripPaddingY = 4;
// Holds the label's padding too: 90 - 2 * 8 leaves 74 for its text.
constexpr qreal kLabelCellWidth = 90;
constexpr qreal kValuePaddingY = 3.5;
constexpr qreal kThinRule = 0.6;
constexpr qreal kCellPaddingX = 4;
constexpr qreal kHeaderPaddingY = 5;
constexpr qreal kRowPaddingY = 4;
constexpr qreal kTotalsPaddingY = 2.5;
constexpr qreal kBandPadding = 4;
constexpr qreal kTotalsRule = 0.8;

const PrintFont kLabelCaps = capsFont(7.5);

} // namespace

// Sets the company's lines down the left and the heading at the top right, then takes the taller
// side as the height. An empty text takes a height of 0, so an empty address or missing phone and
// email close up without a gap.
PrintBlock PrintParts::letterhead(const BookSettings &settings, const QString &heading,
                                  const std::optional<CompanyLogo> &logo) const
{
    const PrintFont headingFont{.bold = true, .size = 19, .letterSpacing = 1.5};
    const QString headingText = heading.toUpper();
    const qreal headingWidth = m_setter.theme().advance(headingFont, headingText);
    // What the heading leaves, less a gap of 16, but at least a third: of 510 points, a heading
    // 150 wide leaves 344, while one 400 wide would leave 94 and the company gets 170.
    const qreal companyWidth = std::max(m_width - headingWidth - 16, m_width / 3);
    PrintBlock block{.width = m_width, .height = 0, .items = {}};
    qreal y = 0;
    if (logo) {
        block.items.push_back(PrintImage{.rect = QRectF(0, 0, logo->width, logo->height), .bytes = logo->bytes});
        y = logo->height + 8;
    }
    y += m_setter.text(block, QPointF(0, y), companyWidth, settings.companyName, {.bold = true, .size = 15}, PrintInk::text);
    y += m_setter.text(block, QPointF(0, y), companyWidth, settings.address, {.size = 8.5}, PrintInk::muted);
    QStringList reach;
    for (const QString &part : {settings.phone, settings.email})
        if (!part.isEmpty())
            reach.append(part);
    y += m_setter.text(block, QPointF(0, y), companyWidth, reach.join(QStringLiteral(" · ")), {.size = 8.5}, PrintInk::muted);
    // The gap of 3 is counted both in the position and in the sum, so `y` ends at the foot of the
    // line.
    if (!settings.taxNumber.isEmpty())
        y += 3 + m_setter.text(block, QPointF(0, y + 3), companyWidth, settings.regime().taxNumberLabel + QLatin1Char(' ') + settings.taxNumber,
                               {.bold = true, .size = 9}, PrintInk::black);
    const qreal headingHeight = m_setter.text(block, QPointF(m_width - headingWidth, 0), headingWidth, headingText, headingFont,
                                              PrintInk::heading, Qt::AlignRight, false);
    block.height = std::max(y, headingHeight);
    return block;
}

// Adds to the caller's block from `y` down and returns the new `y`; the caller has to work that
// into the block's height.
qreal PrintParts::notesAndTerms(PrintBlock &block, qreal y, const std::optional<QString> &notes,
                               const std::optional<QString> &terms) const
{
    const qreal width = block.width;
    const auto titled = [&](const QString &title, const std::optional<QString> &text) {
        // A text of blanks alone gets no title either; one with words is set untrimmed.
        if (!text || text->trimmed().isEmpty())
            return;
        y += m_setter.text(block, QPointF(0, y), width, title.toUpper(), kLabelCaps, PrintInk::muted) + 2;
        y += m_setter.text(block, QPointF(0, y), width, *text, {.size = 8.5}, PrintInk::black) + 8;
    };
    titled(QStringLiteral("Notes"), notes);
    titled(QStringLiteral("Terms"), terms);
    return y;
}

// The least height lets a box match a taller neighbour: a strip of 17 and content of 40 make 17 +
// 40 + 16 = 73, raised to 90 when `minHeight` is 90. The content has to be made for `width` less
// 16, as partyContent does.
PrintBlock PrintParts::box(const QString &title, const PrintBlock &content, qreal width, qreal minHeight) const
{
    PrintBlock block{.width = width, .height = 0, .items = {}};
    const qreal stripHeight = m_setter.theme().lineHeight(kLabelCaps) + 2 * kStripPaddingY;
    block.items.push_back(PrintFill{.rect = QRectF(0, 0, width, stripHeight), .ink = PrintInk::fill});
    m_setter.text(block, QPointF(kBoxPadding, kStripPaddingY), width - 2 * kBoxPadding, title.toUpper(), kLabelCaps, PrintInk::muted);
    block.place(content, QPointF(kBoxPadding, stripHeight + kBoxPadding));
    block.height = std::max(stripHeight + content.height + 2 * kBoxPadding, minHeight);
    block.items.push_back(PrintFrame{.rect = QRectF(0, 0, width, block.height), .width = 1, .ink = PrintInk::border});
    return block;
}

PrintBlock PrintParts::partyAndFacts(const QString &title, const std::optional<Contact> &contact, const QString &taxNumberLabel,
                                     const std::vector<PrintFact> &facts) const
{
    // Both makers treat the height they are given as a least height, so the two frames can be
    // brought level. `this->` is needed because the parameter `facts` hides the method.
    return halves(
        [&](qreal width, qreal height) {
            const PrintBlock content = contact ? partyContent(contact->name, contact->address, contact->taxNumber, taxNumberLabel, width)
                                               : partyContent(std::nullopt, std::nullopt, std::nullopt, {}, width);
            return box(title, content, width, height);
        },
        [&](qreal width, qreal height) { return this->facts(facts, width, height); });
}

PrintBlock PrintParts::partyContent(const std::optional<QString> &name, const std::optional<QString> &address,
                                    const std::optional<QString> &taxNumber, const QString &taxNumberLabel, qreal width) const
{
    const qreal inner = width - 2 * kBoxPadding;
    PrintBlock content{.width = inner, .height = 0, .items = {}};
    // The name alone decides: without it a muted dash is set, and address and tax number are left
    // out.
    if (!name) {
        content.height = m_setter.text(content, QPointF(0, 0), inner, QStringLiteral("-"), {.size = 9}, PrintInk::muted);
        return content;
    }
    qreal y = m_setter.text(content, QPointF(0, 0), inner, *name, {.bold = true, .size = 10}, PrintInk::black);
    if (address)
        y += m_setter.text(content, QPointF(0, y), inner, *address, {.size = 9}, PrintInk::black);
    if (taxNumber && !taxNumber->isEmpty())
        y += 3 + m_setter.text(content, QPointF(0, y + 3), inner, taxNumberLabel + QLatin1Char(' ') + *taxNumber, {.bold = true, .size = 9},
                               PrintInk::black);
    content.height = y;
    return content;
}

// Works in two passes: the first measures the rows, the second draws them, since the last row's
// height depends on the sum. Both have to measure with the same fonts and widths, or the text
// won't match its row.
PrintBlock PrintParts::facts(const std::vector<PrintFact> &facts, qreal width, qreal minHeight) const
{
    const PrintFont valueFont{.bold = true, .size = 9};
    const qreal valueWidth = width - kLabelCellWidth - 2 * kBoxPadding;
    PrintBlock block{.width = width, .height = 0, .items = {}};
    std::vector<qreal> heights;
    for (const PrintFact &fact : facts) {
        // A label 10 high takes 18 with its padding and a value 24 high takes 31, so the row
        // becomes 31.
        const qreal label = m_setter.heightOf(fact.label.toUpper(), kLabelCaps, kLabelCellWidth - 2 * kBoxPadding) + 2 * kStripPaddingY;
        const qreal value = m_setter.heightOf(fact.value, valueFont, valueWidth) + 2 * kValuePaddingY;
        heights.push_back(std::max(label, value));
    }
    // Rows of 20 and 20 against a least height of 60 become 20 and 40.
    qreal total = 0;
    for (qreal height : heights)
        total += height;
    // A frame taller than its rows (beside a taller box) gives the room to its last row.
    if (!heights.empty() && total < minHeight)
        heights.back() += minHeight - total;
    qreal y = 0;
    for (std::size_t index = 0; index < facts.size(); ++index) {
        const PrintFact &fact = facts[index];
        const qreal height = heights[index];
        block.items.push_back(PrintFill{.rect = QRectF(0, y, kLabelCellWidth, height), .ink = PrintInk::fill});
        const qreal labelHeight = m_setter.heightOf(fact.label.toUpper(), kLabelCaps, kLabelCellWidth - 2 * kBoxPadding);
        m_setter.text(block, QPointF(kBoxPadding, y + (height - labelHeight) / 2), kLabelCellWidth - 2 * kBoxPadding, fact.label.toUpper(),
                      kLabelCaps, PrintInk::muted);
        const qreal valueHeight = m_setter.heightOf(fact.value, valueFont, valueWidth);
        m_setter.text(block, QPointF(kLabelCellWidth + kBoxPadding, y + (height - valueHeight) / 2), valueWidth, fact.value, valueFont,
                      PrintInk::black);
        y += height;
        // `y` already stands at the row's foot, so the rule takes the bottom 0.6 of this row; the
        // last row has the frame there instead.
        if (index + 1 < facts.size())
            block.items.push_back(PrintFill{.rect = QRectF(0, y - kThinRule, width, kThinRule), .ink = PrintInk::rule});
    }
    // With no facts `y` is 0, and the empty frame still gets `minHeight`.
    block.height = std::max(y, minHeight);
    block.items.push_back(PrintFrame{.rect = QRectF(0, 0, width, block.height), .width = 1, .ink = PrintInk::border});
    return block;
}

// Fixed columns keep their width and the others split the rest by share: with 500 points, 100 of
// them fixed, shares of 3 and 1 give 300 and 100. The sum takes in a fixed column's share as well,
// so that has to be 0 for the columns to fill the width. A column without a fixed width divides by
// the sum, which then must be above 0.
std::vector<qreal> PrintParts::columnWidths(const std::vector<PrintColumn> &columns) const
{
    qreal fixed = 0;
    qreal shares = 0;
    for (const PrintColumn &column : columns) {
        fixed += column.fixedWidth;
        shares += column.share;
    }
    std::vector<qreal> widths;
    for (const PrintColumn &column : columns)
        widths.push_back(column.fixedWidth > 0 ? column.fixedWidth : (m_width - fixed) * column.share / shares);
    return widths;
}

PrintBlock PrintParts::tableHeader(const std::vector<PrintColumn> &columns) const
{
    const PrintFont font{.bold = true, .size = 7.5};
    const std::vector<qreal> widths = columnWidths(columns);
    PrintBlock block{.width = m_width, .height = 0, .items = {}};
    qreal height = 0;
    // The height is measured before any text is set, because the ground needs it and must come
    // before the white text.
    for (std::size_t index = 0; index < columns.size(); ++index)
        height = std::max(height, m_setter.heightOf(columns[index].header, font, widths[index] - 2 * kCellPaddingX));
    block.height = height + 2 * kHeaderPaddingY;
    block.items.push_back(PrintFill{.rect = QRectF(0, 0, m_width, block.height), .ink = PrintInk::ink});
    qreal x = 0;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        m_setter.text(block, QPointF(x + kCellPaddingX, kHeaderPaddingY), widths[index] - 2 * kCellPaddingX, columns[index].header, font,
                      PrintInk::white, columns[index].right ? Qt::AlignRight : Qt::AlignLeft);
        x += widths[index];
    }
    return block;
}

// Stops at the shorter of the two lists: missing cells leave their columns blank and extra ones
// are ignored. Text is set and measured in one go, as no ground has to come first.
PrintBlock PrintParts::tableRow(const std::vector<PrintColumn> &columns, const std::vector<PrintCell> &cells) const
{
    const std::vector<qreal> widths = columnWidths(columns);
    PrintBlock block{.width = m_width, .height = 0, .items = {}};
    qreal height = 0;
    qreal x = 0;
    for (std::size_t index = 0; index < columns.size() && index < cells.size(); ++index) {
        const PrintFont font{.bold = cells[index].bold, .size = 8.5};
        // Figures stay on one line; only the texts of the wide columns wrap.
        const bool wrap = !columns[index].right && columns[index].fixedWidth == 0;
        height = std::max(height, m_setter.text(block, QPointF(x + kCellPaddingX, kRowPaddingY), widths[index] - 2 * kCellPaddingX,
                                                cells[index].text, font, PrintInk::text,
                                                columns[index].right ? Qt::AlignRight : Qt::AlignLeft, wrap));
        x += widths[index];
    }
    block.height = height + 2 * kRowPaddingY;
    // Lies in the bottom padding, inside the height, so rows placed one under the other need no
    // extra room for it.
    block.items.push_back(PrintFill{.rect = QRectF(0, block.height - kThinRule, m_width, kThinRule), .ink = PrintInk::rule});
    return block;
}

// Label and amount start at the same height: the amount is measured first and the label wraps in
// what is left. At a width of 220 with a band, an amount 50 wide leaves 220 - 8 - 50 - 8 = 154.
PrintBlock PrintParts::totalsRow(const QString &label, const QString &amount, qreal width, bool strong, bool band) const
{
    const PrintFont font{.bold = strong, .size = strong ? 10.0 : 9.0};
    const qreal inset = band ? kBandPadding : 0;
    PrintBlock block{.width = width, .height = 0, .items = {}};
    const qreal amountWidth = m_setter.theme().advance(font, amount);
    const qreal labelHeight = m_setter.text(block, QPointF(inset, kTotalsPaddingY), width - 2 * inset - amountWidth - 8, label, font,
                                            PrintInk::black);
    const qreal amountHeight =
        m_setter.text(block, QPointF(inset, kTotalsPaddingY), width - 2 * inset, amount, font, PrintInk::black, Qt::AlignRight, false);
    block.height = std::max(labelHeight, amountHeight) + 2 * kTotalsPaddingY;
    // The band's height is known only after the texts, so it is put in front of them afterwards to
    // be painted beneath.
    if (band)
        block.items.insert(block.items.begin(), PrintFill{.rect = QRectF(0, 0, width, block.height), .ink = PrintInk::fill});
    return block;
}

// Turns amounts in minor units into the texts that PrintParts::totals sets. The total is taken as
// given, not summed from subtotal and taxes, so the caller has to pass figures that agree. Taxes
// keep the order of `rates`.
PrintTotals printTotals(const Money &money, qint64 subtotalMinor, const QString &taxName, const std::vector<TaxRateTotal> &rates,
                        qint64 totalMinor, const QString &currencyCode)
{
    PrintTotals totals{.subtotal = money.plain(subtotalMinor),
                       .total = {.label = QStringLiteral("Total ") + currencyCode, .amount = money.plain(totalMinor), .strong = true}};
    for (const TaxRateTotal &rate : rates)
        totals.taxes.push_back({taxName + QLatin1Char(' ') + formatPercent(rate.rate), money.plain(rate.taxMinor)});
    return totals;
}

PrintBlock PrintParts::totals(const PrintTotals &totals) const
{
    PrintBlock block{.width = kTotalsWidth, .height = 0, .items = {}};
    // The block's height serves as the running position, so parts stand in the order they are
    // added.
    const auto add = [&block](const PrintBlock &part) {
        block.place(part, QPointF(0, block.height));
        block.height += part.height;
    };
    const auto row = [this](const PrintTotalsRow &each) { return totalsRow(each.label, each.amount, kTotalsWidth, each.strong, each.band); };
    add(totalsRow(QStringLiteral("Subtotal"), totals.subtotal, kTotalsWidth));
    for (const PrintTotalsRow &tax : totals.taxes)
        add(row(tax));
    add(totalsRule(kTotalsWidth));
    add(row(totals.total));
    add(totalsDoubleRule(kTotalsWidth));
    if (!totals.after.empty())
        block.height += 4;
    for (const PrintTotalsRow &each : totals.after)
        add(row(each));
    return block;
}

// The line is centred in a height of 6, at (6 - 0.8) / 2 = 2.6, which gives it room above and
// below.
PrintBlock PrintParts::totalsRule(qreal width)
{
    constexpr qreal kHeight = 6;
    return {.width = width,
            .height = kHeight,
            .items = {PrintFill{.rect = QRectF(0, (kHeight - kTotalsRule) / 2, width, kTotalsRule), .ink = PrintInk::text}}};
}

// Two strips 2 high with 1.5 between them, a line centred in each: the lines start at 0.6 and 4.1,
// and the block is 5.5 high.
PrintBlock PrintParts::totalsDoubleRule(qreal width)
{
    constexpr qreal kHeight = 2;
    constexpr qreal kApart = 1.5;
    const qreal top = (kHeight - kTotalsRule) / 2;
    return {.width = width,
            .height = 2 * kHeight + kApart,
            .items = {PrintFill{.rect = QRectF(0, top, width, kTotalsRule), .ink = PrintInk::text},
                      PrintFill{.rect = QRectF(0, kHeight + kApart + top, width, kTotalsRule), .ink = PrintInk::text}}};
}

} // namespace oz::accounting
