/*
 * Builds blocks of positioned print items, sets text into them and places one block inside
 * another. Items are relative to their block's origin until place shifts a copy of them. The theme
 * breaks and measures the text, and each line with content becomes one item at its baseline. The
 * heights returned let a caller stack pieces below one another.
 */
#include "accounting/src/ui/pdf/print_block.h"

namespace oz::accounting {

namespace {

// Text moves by its baseline, a mark by its centre and the rest by their rectangle. std::visit
// needs an overload for every kind of item, so a new kind must be added here.
struct Translate {
    QPointF offset;

    void operator()(PrintText &text) const { text.baseline += offset; }
    void operator()(PrintFill &fill) const { fill.rect.translate(offset); }
    void operator()(PrintFrame &frame) const { frame.rect.translate(offset); }
    void operator()(PrintQr &qr) const { qr.rect.translate(offset); }
    void operator()(PrintImage &image) const { image.rect.translate(offset); }
    void operator()(PrintMark &mark) const { mark.centre += offset; }
};

} // namespace

void translateItems(std::vector<PrintItem> &items, QPointF offset)
{
    for (PrintItem &item : items)
        std::visit(Translate{offset}, item);
}

void PrintBlock::place(const PrintBlock &other, QPointF at)
{
    // Shifting a copy leaves the other block as it was, so it can be placed again elsewhere.
    std::vector<PrintItem> moved = other.items;
    translateItems(moved, at);
    items.insert(items.end(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
}

qreal PrintSetter::text(PrintBlock &block, QPointF topLeft, qreal width, const QString &text, PrintFont font, PrintInk ink,
                        Qt::Alignment align, bool wrap) const
{
    const std::vector<QString> lines = wrap ? m_theme.wrap(font, text, width) : std::vector<QString>{text};
    // Without wrapping, even an empty text gives one line, hence both tests.
    if (text.isEmpty() || lines.empty())
        return 0;
    const qreal lineHeight = m_theme.lineHeight(font);
    const qreal ascent = m_theme.ascent(font);
    qreal y = topLeft.y();
    for (const QString &line : lines) {
        if (!line.isEmpty()) {
            // The spacing after the last letter is no part of the run's width.
            const qreal runWidth = m_theme.advance(font, line) - font.letterSpacing;
            // In a width of 100, a run of 40 starts 60 in when right-aligned and 30 in when
            // centred.
            qreal x = topLeft.x();
            if (align & Qt::AlignRight)
                x += width - runWidth;
            else if (align & Qt::AlignHCenter)
                x += (width - runWidth) / 2;
            block.items.push_back(PrintText{.baseline = QPointF(x, y + ascent), .text = line, .font = font, .ink = ink});
        }
        // Blank lines add no item but still take their height, which keeps the result equal to
        // heightOf for wrapped text.
        y += lineHeight;
    }
    return y - topLeft.y();
}

qreal PrintSetter::heightOf(const QString &text, PrintFont font, qreal width) const
{
    if (text.isEmpty())
        return 0;
    return qreal(m_theme.wrap(font, text, width).size()) * m_theme.lineHeight(font);
}

PrintFont capsFont(qreal size)
{
    return {.bold = true, .size = size, .letterSpacing = 0.6};
}

} // namespace oz::accounting
