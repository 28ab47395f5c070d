#pragma once
// The frame every accounting PDF shares (documents and quotes): A4 pages with margins of 40
// left and right and 36 below, an ink bar 6 high across the top edge with 26 of room under
// it, and a footer under a rule: a text at the left and "Page n of N" at the right. Blocks are
// placed one under the other and go to a new page when they do not fit the room left.
#include "accounting/src/ui/pdf/print_block.h"
#include "accounting/src/ui/pdf/print_page.h"

#include <QString>

#include <optional>

namespace oz::accounting {

class PrintFlow final
{
public:
    static constexpr qreal kMarginX = 40;
    static constexpr qreal kMarginBottom = 36;
    static constexpr qreal kBarHeight = 6;
    static constexpr qreal kBarGap = 26;
    static constexpr qreal kFooterSize = 7.5;

    explicit PrintFlow(const PrintSetter &setter);

    [[nodiscard]] qreal contentWidth() const { return kA4Points.width() - 2 * kMarginX; }
    // The room left on the current page.
    [[nodiscard]] qreal room() const { return bodyBottom() - m_cursor; }
    [[nodiscard]] bool isAtPageTop() const;

    void space(qreal height);
    // Places `block` under what is there, on a new page when it does not fit (a block taller
    // than a whole page starts a page of its own and runs over its foot).
    void place(const PrintBlock &block);
    void breakPage();
    // A table: `header`, then the rows, the header again at the top of every page a row
    // starts on.
    void placeTable(const PrintBlock &header, const std::vector<PrintBlock> &rows);

    // The pages with their bar and footer; `mark`, when given, stands over each page.
    [[nodiscard]] PrintDocument finish(QString title, const QString &footer, const std::optional<PrintMark> &mark);

private:
    [[nodiscard]] qreal bodyTop() const { return kBarHeight + kBarGap; }
    [[nodiscard]] qreal bodyBottom() const;

    const PrintSetter &m_setter;
    std::vector<PrintPage> m_pages;
    qreal m_cursor;
};

} // namespace oz::accounting
