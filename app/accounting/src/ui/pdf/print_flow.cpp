/*
 * Stacks measured blocks down A4 pages and turns them into a finished document. A cursor holds the
 * next free height on the last page: place and space move it down, breakPage opens a page and sets
 * it back to the top. finish comes last, since the page count in the footers is known only once
 * the blocks stand, and it moves the pages out.
 */
#include "accounting/src/ui/pdf/print_flow.h"

namespace oz::accounting {

namespace {

constexpr qreal kFooterRule = 0.6;
constexpr qreal kFooterGap = 4;   // between the rule and the footer's text
constexpr qreal kBodyFooterGap = 10; // between the body and the rule

} // namespace

PrintFlow::PrintFlow(const PrintSetter &setter) : m_setter(setter), m_pages(1), m_cursor(bodyTop()) {}

// Counts up from the page's foot: 841.89 - 36 - 4 - 0.6 - 10 leaves 791.29, less the height of one
// footer line. finish places the rule from the same parts, so a change here has to be made there
// too.
qreal PrintFlow::bodyBottom() const
{
    const PrintFont footer{.size = kFooterSize};
    return kA4Points.height() - kMarginBottom - m_setter.theme().lineHeight(footer) - kFooterGap - kFooterRule - kBodyFooterGap;
}

bool PrintFlow::isAtPageTop() const
{
    return m_cursor <= bodyTop();
}

void PrintFlow::space(qreal height)
{
    m_cursor = qMin(m_cursor + height, bodyBottom());
}

void PrintFlow::breakPage()
{
    m_pages.emplace_back();
    m_cursor = bodyTop();
}

void PrintFlow::place(const PrintBlock &block)
{
    // A block already at the top stays there whatever its height; breaking again would only leave
    // an empty page.
    if (block.height > room() && !isAtPageTop())
        breakPage();
    // A copy is moved, so the block keeps its own origin and a table header can be placed again.
    std::vector<PrintItem> items = block.items;
    translateItems(items, QPointF(kMarginX, m_cursor));
    PrintPage &page = m_pages.back();
    page.items.insert(page.items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    m_cursor += block.height;
}

PrintDocument PrintFlow::finish(QString title, const QString &footer, const std::optional<PrintMark> &mark)
{
    const PrintFont footerFont{.size = kFooterSize};
    const qreal footerTextTop = kA4Points.height() - kMarginBottom - m_setter.theme().lineHeight(footerFont);
    const qreal ruleTop = footerTextTop - kFooterGap - kFooterRule;
    const int count = int(m_pages.size());
    for (int index = 0; index < count; ++index) {
        PrintBlock frame;
        frame.items.push_back(PrintFill{.rect = QRectF(kMarginX, 0, contentWidth(), kBarHeight), .ink = PrintInk::ink});
        frame.items.push_back(PrintFill{.rect = QRectF(kMarginX, ruleTop, contentWidth(), kFooterRule), .ink = PrintInk::rule});
        const QString counter = QStringLiteral("Page %1 of %2").arg(index + 1).arg(count);
        const qreal counterWidth = m_setter.theme().advance(footerFont, counter);
        m_setter.text(frame, QPointF(kMarginX, footerTextTop), contentWidth() - counterWidth - 12, footer, footerFont, PrintInk::muted,
                      Qt::AlignLeft, false);
        m_setter.text(frame, QPointF(kMarginX, footerTextTop), contentWidth(), counter, footerFont, PrintInk::muted, Qt::AlignRight, false);
        // The caller's mark gives text and ink; its centre is replaced by the page's middle.
        if (mark)
            frame.items.push_back(PrintMark{.centre = QPointF(kA4Points.width() / 2, kA4Points.height() / 2), .text = mark->text, .ink = mark->ink});
        PrintPage &page = m_pages[std::size_t(index)];
        page.items.insert(page.items.end(), frame.items.begin(), frame.items.end());
    }
    return {.title = std::move(title), .pageSize = kA4Points, .pages = std::move(m_pages)};
}

void PrintFlow::placeTable(const PrintBlock &header, const std::vector<PrintBlock> &rows)
{
    place(header);
    for (const PrintBlock &row : rows) {
        // Tested ahead of place, which would break the page without setting the header first.
        if (row.height > room()) {
            breakPage();
            place(header);
        }
        place(row);
    }
}

} // namespace oz::accounting
