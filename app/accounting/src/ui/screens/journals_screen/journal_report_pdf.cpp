/*
 * Turns a built journal report into positioned print items and then into PDF bytes. A layout
 * object serves one document: its constructor settles the page size and the column places and
 * builds the header row, then the pages are filled from top to bottom. Each row becomes a block
 * measured from its own top left corner, and placing it shifts its items to the cursor and moves
 * the cursor down by its height. Footers are stamped last, once the number of pages is known. The
 * print task takes the same path and hands the bytes on to be printed or previewed.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_pdf.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/journal_report_text.h"
#include "accounting/src/ui/pdf/print_block.h"
#include "accounting/src/ui/pdf/print_or_preview_pdf.h"
#include "accounting/src/ui/pdf/print_pdf.h"

#include <numeric>

namespace oz::accounting {
namespace {

// The page size comes from kA4Points, so these lengths are points as well.
constexpr qreal kReportMargin = 28;
constexpr qreal kReportCellInset = 3;
constexpr qreal kReportHeaderPad = 4;
constexpr qreal kReportRowPad = 3;
constexpr qreal kReportFooterGap = 6;
constexpr std::size_t kReportCellLines = 3;
constexpr PrintFont kReportCellFont{.size = 7.5};
constexpr PrintFont kReportBoldCellFont{.bold = true, .size = 7.5};
constexpr PrintFont kReportSmallFont{.size = 8};
constexpr PrintFont kReportGroupFont{.bold = true, .size = 8};
constexpr PrintFont kReportTitleFont{.bold = true, .size = 15};
constexpr PrintFont kReportFooterFont{.size = 7};

const QString kReportEllipsis = QStringLiteral("…");

// At most three lines; a longer text ends its third line with an ellipsis, within the width.
std::vector<QString> journalReportCellLines(const PdfTheme &theme, const PrintFont &font, const QString &text, qreal width)
{
    // No lines for an empty cell; cellRow counts at least one line per row all the same.
    if (text.isEmpty())
        return {};
    // Most cells fit on one line; measuring is much cheaper than breaking.
    if (!text.contains(QLatin1Char('\n')) && theme.advance(font, text) <= width)
        return {text};
    std::vector<QString> lines = theme.wrap(font, text, width);
    if (lines.size() <= kReportCellLines)
        return lines;
    // Characters are dropped from the third line until it fits together with the ellipsis. The
    // loop also stops at an empty line, so a column narrower than the ellipsis itself cannot keep
    // it running.
    lines.resize(kReportCellLines);
    QString &last = lines.back();
    while (!last.isEmpty() && theme.advance(font, last + kReportEllipsis) > width)
        last.chop(1);
    // Trimmed after the cut, so that no space is left standing before the ellipsis.
    last = last.trimmed() + kReportEllipsis;
    return lines;
}

int journalReportFlexSum(const JournalReport &report)
{
    return std::accumulate(report.columns.begin(), report.columns.end(), 0, [](int sum, JournalColumn column) { return sum + flex(column); });
}

class JournalReportLayout final
{
public:
    // The page size is set in the initializer list because contentWidth, and with it each column
    // width below, is worked out from it.
    JournalReportLayout(const JournalReport &report, const PdfTheme &theme)
        : m_report(report), m_theme(theme), m_setter(theme), m_pageSize(pageSizeOf(report))
    {
        const int flexSum = journalReportFlexSum(report);
        qreal x = 0;
        for (const JournalColumn column : report.columns) {
            // With 500 points of content and flexes of 2, 3 and 5, the columns are 100, 150 and
            // 250 wide and start at 0, 100 and 250. The test keeps a report without columns, or
            // with flexes of zero, from dividing by zero.
            const qreal width = flexSum > 0 ? contentWidth() * flex(column) / flexSum : 0;
            m_columns.push_back({.x = x, .width = width});
            x += width;
        }
        // Must come after the loop: setting the header labels reads m_columns.
        m_headerRow = headerRow();
    }

    [[nodiscard]] static QSizeF pageSizeOf(const JournalReport &report)
    {
        // A flex sum of 22 still prints upright and 23 turns the page. Static, because it runs
        // while the members are still being initialized and needs nothing but the report.
        return journalReportFlexSum(report) < kJournalReportLandscapeFlex ? kA4Points : kA4Points.transposed();
    }

    PrintDocument layOut(const JournalReportHeading &heading, const Money &money)
    {
        // The pages are moved out in the result, so a layout object is good for one call.
        m_pages.emplace_back();
        m_cursor = kReportMargin;
        // The heading and the first header row go through place, not placeRow, so they do not
        // count as rows. A first row too tall for what is left of page one therefore still lands
        // there.
        place(headingBlock(heading));
        place(m_headerRow);
        for (const ReportRow &row : m_report.rows)
            placeRow(row.kind == ReportRowKind::group ? groupRow(row) : cellRow(row, money));
        stampFooters();
        return {.title = journalReportName(m_report.spec),
                .pageSize = m_pageSize,
                .pages = std::move(m_pages)};
    }

private:
    // A column's place, with x measured from the left margin and not from the edge of the page;
    // place adds the margin.
    struct Column {
        qreal x = 0;
        qreal width = 0;
    };

    [[nodiscard]] qreal contentWidth() const { return m_pageSize.width() - 2 * kReportMargin; }
    [[nodiscard]] qreal footerTop() const { return m_pageSize.height() - kReportMargin - m_theme.lineHeight(kReportFooterFont); }
    // Rows stop 6 points above the footer line, which in turn stands on the bottom margin.
    [[nodiscard]] qreal bodyBottom() const { return footerTop() - kReportFooterGap; }

    void place(const PrintBlock &block)
    {
        // Works on a copy, since m_headerRow is placed again on later pages and must keep its own
        // coordinates.
        std::vector<PrintItem> items = block.items;
        translateItems(items, QPointF(kReportMargin, m_cursor));
        PrintPage &page = m_pages.back();
        page.items.insert(page.items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        m_cursor += block.height;
    }

    // A row that does not fit starts a new page under the header row; a page always takes at
    // least one row, however tall.
    void placeRow(const PrintBlock &row)
    {
        // Without the row count, a row taller than the body would leave behind a page holding
        // nothing but the header row.
        if (m_cursor + row.height > bodyBottom() && m_rowsOnPage > 0) {
            m_pages.emplace_back();
            m_cursor = kReportMargin;
            place(m_headerRow);
            m_rowsOnPage = 0;
        }
        place(row);
        ++m_rowsOnPage;
    }

    [[nodiscard]] PrintBlock headingBlock(const JournalReportHeading &heading) const
    {
        PrintBlock block{.width = contentWidth()};
        qreal y = 0;
        // The setter's return value is the height the text took, so y runs down the block line by
        // line. A missing company name takes no room at all.
        if (!heading.companyName.isEmpty())
            y += m_setter.text(block, QPointF(0, y), contentWidth(), heading.companyName.toUpper(), kReportSmallFont, PrintInk::muted) + 2;
        y += m_setter.text(block, QPointF(0, y), contentWidth(), title(m_report.spec.kind), kReportTitleFont, PrintInk::text) + 2;
        QStringList facts{formatSpan(m_report.spec.span)};
        if (!heading.currencyCode.isEmpty())
            facts << QStringLiteral("Amounts in ") + heading.currencyCode;
        // The counts and the filters follow the period and the currency in one wrapped paragraph,
        // parted by dots.
        facts << journalReportCounts(m_report) << heading.filters;
        y += m_setter.text(block, QPointF(0, y), contentWidth(), facts.join(QStringLiteral(" · ")), kReportSmallFont, PrintInk::muted);
        // The extra 10 points part the heading from the header row below it.
        block.height = y + 10;
        return block;
    }

    [[nodiscard]] PrintBlock headerRow() const
    {
        const qreal height = kReportHeaderPad * 2 + m_theme.lineHeight(kReportBoldCellFont);
        // One point more than the shaded band, for the rule drawn along its foot.
        PrintBlock block{.width = contentWidth(), .height = height + 1};
        block.items.push_back(PrintFill{.rect = QRectF(0, 0, contentWidth(), height), .ink = PrintInk::shade});
        for (std::size_t index = 0; index < m_report.columns.size(); ++index) {
            const JournalColumn column = m_report.columns[index];
            setCellLine(block, index, column, kReportHeaderPad, label(column).toUpper(), kReportBoldCellFont);
        }
        block.items.push_back(PrintFill{.rect = QRectF(0, height, contentWidth(), 1), .ink = PrintInk::rule});
        return block;
    }

    [[nodiscard]] PrintBlock groupRow(const ReportRow &row) const
    {
        const qreal height = kReportRowPad * 2 + m_theme.lineHeight(kReportGroupFont);
        PrintBlock block{.width = contentWidth(), .height = height};
        block.items.push_back(PrintFill{.rect = QRectF(0, 0, contentWidth(), height), .ink = PrintInk::tint});
        // A group row without a label still prints its tinted band. The label may use the whole
        // content width, as a group row has no cells.
        m_setter.text(block, QPointF(kReportCellInset, kReportRowPad), contentWidth() - 2 * kReportCellInset, row.label.value_or(QString()),
                      kReportGroupFont, PrintInk::text, Qt::AlignLeft, false);
        closeRow(block);
        return block;
    }

    [[nodiscard]] PrintBlock cellRow(const ReportRow &row, const Money &money) const
    {
        const bool summing = row.kind == ReportRowKind::subtotal || row.kind == ReportRowKind::total;
        const PrintFont &font = summing ? kReportBoldCellFont : kReportCellFont;
        const qreal topRule = summing ? 0.6 : 0;
        std::vector<std::vector<QString>> cells;
        // Starts at one, so that a row whose cells are all empty keeps the height of a line.
        std::size_t lineCount = 1;
        for (std::size_t index = 0; index < m_report.columns.size(); ++index) {
            const QString text = journalRowCellText(row, index, m_report.columns[index], money);
            // Broken to the same inset width that setCellLine later draws into; the two must
            // change together or the lines no longer fit their cells.
            cells.push_back(journalReportCellLines(m_theme, font, text, m_columns[index].width - 2 * kReportCellInset));
            lineCount = std::max(lineCount, cells.back().size());
        }
        const qreal lineHeight = m_theme.lineHeight(font);
        // The cell with the most lines sets the height, and shorter cells stay aligned to the top.
        const qreal height = topRule + kReportRowPad * 2 + qreal(lineCount) * lineHeight;
        PrintBlock block{.width = contentWidth(), .height = height};
        if (row.kind == ReportRowKind::total)
            block.items.push_back(PrintFill{.rect = QRectF(0, 0, contentWidth(), height), .ink = PrintInk::shade});
        if (summing)
            block.items.push_back(PrintFill{.rect = QRectF(0, 0, contentWidth(), topRule), .ink = PrintInk::muted});
        for (std::size_t index = 0; index < cells.size(); ++index) {
            qreal y = topRule + kReportRowPad;
            for (const QString &line : cells[index]) {
                setCellLine(block, index, m_report.columns[index], y, line, font);
                y += lineHeight;
            }
        }
        closeRow(block);
        return block;
    }

    // The hairline under every row, within its height.
    void closeRow(PrintBlock &block) const
    {
        // Reads the block's height, so the height must be final before this is called.
        block.items.push_back(PrintFill{.rect = QRectF(0, block.height - 0.4, contentWidth(), 0.4), .ink = PrintInk::rule});
    }

    void setCellLine(PrintBlock &block, std::size_t index, JournalColumn column, qreal top, const QString &line, const PrintFont &font) const
    {
        // Takes x from the column plan, while the caller gives the top within the block. Both are
        // shifted to the page when the block is placed.
        const Column &place = m_columns[index];
        m_setter.text(block, QPointF(place.x + kReportCellInset, top), place.width - 2 * kReportCellInset, line, font, PrintInk::text,
                      alignEnd(column) ? Qt::AlignRight : Qt::AlignLeft, false);
    }

    // Runs after the last row is placed, as each footer names the total. The position is given in
    // page coordinates, margin included, because a footer does not pass through place.
    void stampFooters()
    {
        const int count = int(m_pages.size());
        for (int index = 0; index < count; ++index) {
            PrintBlock footer;
            m_setter.text(footer, QPointF(kReportMargin, footerTop()), contentWidth(), QStringLiteral("Page %1 of %2").arg(index + 1).arg(count),
                          kReportFooterFont, PrintInk::muted, Qt::AlignRight, false);
            PrintPage &page = m_pages[std::size_t(index)];
            page.items.insert(page.items.end(), footer.items.begin(), footer.items.end());
        }
    }

    // Report and theme are borrowed and must outlive the layout.
    const JournalReport &m_report;
    const PdfTheme &m_theme;
    PrintSetter m_setter;
    QSizeF m_pageSize;
    std::vector<Column> m_columns;
    // Built once and copied onto each page.
    PrintBlock m_headerRow;
    std::vector<PrintPage> m_pages;
    // How far down the current page the next block goes, from the page's top edge.
    qreal m_cursor = kReportMargin;
    // Body rows on the current page; the heading and the header row are not counted.
    int m_rowsOnPage = 0;
};

} // namespace

PrintDocument layOutJournalReport(const JournalReport &report, const JournalReportHeading &heading, const Money &money, const PdfTheme &theme)
{
    return JournalReportLayout(report, theme).layOut(heading, money);
}

QByteArray journalReportPdf(const JournalReport &report, const JournalReportHeading &heading, const Money &money)
{
    // A copy of its own: what this run measures and the faces it makes are kept for it alone.
    const PdfTheme theme = booksPdfTheme();
    // The writer gets the same theme that measured the lines.
    return printPdf(layOutJournalReport(report, heading, money, theme), theme);
}

// The parameters are taken by value because a coroutine may go on after its caller has returned,
// when references could dangle. The PDF itself is made before the task first waits.
QCoro::Task<> printJournalReport(JournalReport report, JournalReportHeading heading, Money money)
{
    const QString name = journalReportName(report.spec);
    QByteArray bytes = journalReportPdf(report, heading, money);
    co_await printOrPreviewPdf(std::move(bytes), name);
}

} // namespace oz::accounting
