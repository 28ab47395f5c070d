/*
 * Paints a financial statement as a scrolling list of lines with one or more figure columns on the
 * right, without a child widget per line. The constructor works out the top of each line once, and
 * scrolling, painting and hit testing all read that table, so the lines must not change afterwards
 * without rebuilding it. Mouse moves set the hovered line, and a left click on a line with an
 * account opens that account's ledger. Widths are worked out again from the viewport at each
 * paint.
 */
#include "accounting/src/ui/screens/reports/statement_view.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kStatementFigureWidth = 170;
// On a narrow window the figures give way down to this, so that labels keep some room.
constexpr int kStatementFigureMinWidth = 84;
// Room kept for the label before the figures may take more than their minimum width.
constexpr int kStatementLabelMinWidth = 110;
constexpr int kStatementFigureGap = 18;
constexpr int kStatementHeadingRowHeight = 30;
constexpr int kStatementRowHeight = 30;
constexpr int kStatementGrandHeight = 34;
// A section title stands this far below the line before it.
constexpr int kStatementSectionGap = 14;
constexpr int kStatementSectionHeight = 24;

// The gap above a section title is part of the title's own height: the first is 24 high, a later
// one 14 + 24 = 38.
int statementLineHeight(const StatementLine &line, bool first)
{
    switch (line.kind) {
    case StatementLineKind::heading:
        return kStatementSectionHeight + (first ? 0 : kStatementSectionGap);
    case StatementLineKind::grand:
        return kStatementGrandHeight;
    default:
        return kStatementRowHeight;
    }
}

bool statementLineIsBold(const StatementLine &line)
{
    return line.kind == StatementLineKind::total || line.kind == StatementLineKind::grand;
}

} // namespace

StatementView::StatementView(std::vector<StatementLine> lines, Money money, QStringList headings, QWidget *parent)
    : QAbstractScrollArea(parent), m_lines(std::move(lines)), m_money(std::move(money)), m_headings(std::move(headings))
{
    setObjectName(QStringLiteral("statementView"));
    setFrameShape(QFrame::NoFrame);
    // There is nothing to scroll sideways: the figures narrow and the labels are cut to fit the
    // width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, moves arrive only while a button is held, and lines would not light up
    // under the pointer.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // Holds one entry more than there are lines, the last being the bottom of the final line, so
    // that a line's height is the next top less its own. A heading, a line, a total and a second
    // heading give 30, 54, 84, 114 and 152. With no lines the single entry is 30.
    m_tops.reserve(m_lines.size() + 1);
    int top = kStatementHeadingRowHeight;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        m_tops.push_back(top);
        top += statementLineHeight(m_lines[index], index == 0);
    }
    m_tops.push_back(top);
    verticalScrollBar()->setSingleStep(kStatementRowHeight);
    // Comes after the tops are filled, because the content height is read from their last entry.
    updateScrollRange();
}

// Shares what the label minimum and the gaps leave among the figure columns. With two columns, a
// viewport of 400 gives (400 - 12 - 110 - 18) / 2 = 130; one of 500 gives 180, held to 170; one of
// 250 gives 55, raised to 84, and the label then pays for the difference.
int StatementView::figureWidth() const
{
    const int room = (viewport()->width() - 12 - kStatementLabelMinWidth - (figureColumns() - 1) * kStatementFigureGap) / figureColumns();
    return std::clamp(room, kStatementFigureMinWidth, kStatementFigureWidth);
}

int StatementView::contentHeight() const
{
    return m_tops.back() + 4;
}

std::optional<int> StatementView::lineAt(QPoint point) const
{
    // The tops are in content coordinates, so the scroll offset is added to the viewport point.
    const int y = point.y() + verticalScrollBar()->value();
    // These bounds keep the result a valid index: a smaller y would give -1, and a larger one the
    // entry after the last line.
    if (y < kStatementHeadingRowHeight || y >= m_tops.back())
        return std::nullopt;
    const auto after = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    return int(after - m_tops.begin()) - 1;
}

void StatementView::updateScrollRange()
{
    verticalScrollBar()->setPageStep(viewport()->height());
    // The last position puts the end of the content at the bottom of the viewport. Content that
    // fits gives a range of 0 to 0, and so no scrolling.
    verticalScrollBar()->setRange(0, std::max(0, contentHeight() - viewport()->height()));
}

void StatementView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool StatementView::event(QEvent *event)
{
    // Colours are read while painting, so a repaint is enough to take up a new palette or style.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        viewport()->update();
    return QAbstractScrollArea::event(event);
}

void StatementView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int offset = verticalScrollBar()->value();
    const int height = viewport()->height();
    m_painted = 0;
    // Steps back one from the first top below the offset, to include a line cut by the upper edge:
    // at offset 60, with tops 54 and 84, painting starts with the line at 54, drawn at -6. The
    // loop ends at the first line below the viewport, so the cost follows what is visible and not
    // the statement's length.
    const auto first = std::upper_bound(m_tops.begin(), m_tops.end(), offset);
    for (auto at = first == m_tops.begin() ? first : first - 1; at + 1 < m_tops.end(); ++at) {
        const int top = *at - offset;
        if (top >= height)
            break;
        const int index = int(at - m_tops.begin());
        paintLine(painter, m_lines[std::size_t(index)], top, *(at + 1) - *at, m_hovered == index);
        ++m_painted;
    }
    paintHeadingRow(painter, kStatementHeadingRowHeight > offset ? -offset : 0);
}

void StatementView::paintHeadingRow(QPainter &painter, int top) const
{
    if (top <= -kStatementHeadingRowHeight)
        return;
    painter.fillRect(QRect(0, top, viewport()->width(), kStatementHeadingRowHeight), AcColors::surface());
    const QFont font = acFont(12, QFont::Bold);
    painter.setFont(font);
    int right = viewport()->width() - 4;
    // Goes from the rightmost column to the left with the same steps as the figures in paintLine;
    // the two must agree or headings leave their columns. A column without a heading still gets
    // its rule.
    for (int column = figureColumns() - 1; column >= 0; --column) {
        const QRect cell(right - figureWidth(), top, figureWidth(), kStatementHeadingRowHeight - 6);
        painter.setPen(AcColors::ink());
        const QString heading = column < m_headings.size() ? m_headings.at(column) : QString();
        painter.drawText(cell, Qt::AlignRight | Qt::AlignBottom, acElided(font, heading, cell.width()));
        painter.fillRect(QRect(cell.left(), top + kStatementHeadingRowHeight - 3, figureWidth(), 1), AcColors::lineStrong());
        right -= figureWidth() + kStatementFigureGap;
    }
}

void StatementView::paintLine(QPainter &painter, const StatementLine &line, int top, int height, bool hovered) const
{
    const int width = viewport()->width();
    if (line.kind == StatementLineKind::heading) {
        painter.setFont(acFont(11, QFont::DemiBold, 0.6));
        painter.setPen(AcColors::ink());
        // Measured from the bottom of the line, which leaves the section gap empty above the
        // title.
        const QRect room(4, top + height - kStatementSectionHeight, width - 8, kStatementSectionHeight);
        const QString heading = line.label.toUpper();
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, heading);
        tk::PaintedTextProbe::report(painter, room, heading, heading, tk::PaintedTextProbe::Cut::notAsked);
        return;
    }
    if (hovered)
        painter.fillRect(QRect(0, top, width, height), AcColors::blue50());
    // Two columns at full width take 340 + 18 + 4 = 362. In a viewport of 600, an ordinary line
    // indented by 20 then has 600 - 362 - 20 - 12 = 206 left for its label.
    const int figuresWidth = figureColumns() * figureWidth() + (figureColumns() - 1) * kStatementFigureGap + 4;
    const int indent = line.kind == StatementLineKind::line ? 20 : 4;
    QFont labelFont = acFont(line.kind == StatementLineKind::grand ? 13.5 : 13, statementLineIsBold(line) ? QFont::Bold : QFont::Normal);
    painter.setFont(labelFont);
    painter.setPen(hovered ? AcColors::blue() : AcColors::ink());
    const int labelRoom = std::max(0, width - figuresWidth - indent - 12);
    const QRect labelRect(indent, top, labelRoom, height);
    const QString label = acElided(labelFont, line.label, labelRoom);
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, label);
    // The probe gets the full label and the painted one, so a cut label can be told from a whole
    // one.
    tk::PaintedTextProbe::report(painter, labelRect, line.label, label, tk::PaintedTextProbe::Cut::asked);
    int right = width - 4;
    // Figures are placed from the right edge, so the compare goes first and the amount ends up to
    // its left. A line without a compare shows a zero in that column.
    if (figureColumns() >= 2) {
        paintFigure(painter, line, line.compare.value_or(0), right, top, height);
        right -= figureWidth() + kStatementFigureGap;
    }
    paintFigure(painter, line, line.amount, right, top, height);
}

void StatementView::paintFigure(QPainter &painter, const StatementLine &line, qint64 amount, int right, int top, int height) const
{
    const QRect cell(right - figureWidth(), top, figureWidth(), height);
    painter.setFont(acFont(line.kind == StatementLineKind::grand ? 13.5 : 13, statementLineIsBold(line) ? QFont::Bold : QFont::Normal));
    painter.setPen(AcColors::ink());
    // The final figure's cell is 4 shorter, which lifts the text by 2 to make room for the double
    // rule. In its row of 34 the two rules lie at 29 and 32.
    painter.drawText(cell.adjusted(0, 0, 0, line.kind == StatementLineKind::grand ? -4 : 0), Qt::AlignRight | Qt::AlignVCenter,
                     m_money.plain(amount, {.parens = true}));
    if (!statementLineIsBold(line))
        return;
    const QColor rule = AcColors::ink2();
    painter.fillRect(QRect(cell.left(), top + 3, figureWidth(), 1), rule);
    if (line.kind == StatementLineKind::grand) {
        painter.fillRect(QRect(cell.left(), top + height - 5, figureWidth(), 1), rule);
        painter.fillRect(QRect(cell.left(), top + height - 2, figureWidth(), 1), rule);
    }
}

void StatementView::setHovered(std::optional<int> line)
{
    // A line without an account counts as no line, so it gets neither the highlight nor the hand
    // cursor. The index must come from lineAt, as it is not checked here.
    if (line && !m_lines[std::size_t(*line)].account)
        line.reset();
    // Moves within one line end here, which spares a repaint for each of them.
    if (line == m_hovered)
        return;
    m_hovered = line;
    viewport()->setCursor(line ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

void StatementView::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(lineAt(event->position().toPoint()));
    QAbstractScrollArea::mouseMoveEvent(event);
}

void StatementView::leaveEvent(QEvent *event)
{
    // Without this the last line would stay lit after the pointer has left.
    setHovered(std::nullopt);
    QAbstractScrollArea::leaveEvent(event);
}

void StatementView::mouseReleaseEvent(QMouseEvent *event)
{
    // The line under the pointer at release is what counts, and other buttons give no line.
    const std::optional<int> line = event->button() == Qt::LeftButton ? lineAt(event->position().toPoint()) : std::nullopt;
    if (line && m_lines[std::size_t(*line)].account)
        (void)openAcLink(this, AcLink::accountLedger, m_lines[std::size_t(*line)].account->id);
    QAbstractScrollArea::mouseReleaseEvent(event);
}

} // namespace oz::accounting
