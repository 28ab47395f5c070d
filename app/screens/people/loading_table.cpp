/*
 * Paints a still placeholder for a list, in one of two shapes that differ only in the mark and the
 * bar sizes. Positions are worked out from the row index and the current width on each paint, so a
 * resize needs no layout step.
 */
#include "screens/people/loading_table.h"

#include "screens/people/people_tokens.h"

#include <QPainter>

#include <array>

namespace oz::people {
namespace {

constexpr QRgb kPlaceholderGrey = 0xFFEEEEEE;
constexpr int kLoadingInset = 24;
constexpr int kLoadingDisc = 28;
constexpr int kLoadingBarHeight = 10;
constexpr int kLoadingGap = 12;

} // namespace

LoadingRowsShape memberLoadingRows()
{
    return {.squareMark = false, .nameBarWidths = {140, 170, 200}, .rightBarA = 72, .rightBarB = 80, .rightBarsApart = 60};
}

LoadingRowsShape clientLoadingRows()
{
    return {.squareMark = true, .nameBarWidths = {150, 180, 210}, .rightBarA = 110, .rightBarB = 64, .rightBarsApart = 48};
}

LoadingTable::LoadingTable(LoadingRowsShape shape, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_shape(shape), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("loadingTable"));
    setAccessibleName(QStringLiteral("Loading"));
    setMinimumHeight(kRows * kRowHeight);
}

// The widths repeat every three rows: with the members' shape, row 4 takes index 4 % 3 = 1, a bar
// 170 wide.
int LoadingTable::nameBarWidth(int row) const
{
    return m_shape.nameBarWidths[std::size_t(row % int(m_shape.nameBarWidths.size()))];
}

void LoadingTable::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    const QColor grey = t.toned(kPlaceholderGrey);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), t.white());
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < kRows; ++row) {
        const int top = row * kRowHeight;
        const qreal middle = top + kRowHeight / 2.0;
        painter.setBrush(grey);
        const QRectF mark(kLoadingInset, middle - kLoadingDisc / 2.0, kLoadingDisc, kLoadingDisc);
        if (m_shape.squareMark)
            painter.drawRoundedRect(mark, 6, 6);
        else
            painter.drawEllipse(mark);
        const auto bar = [&painter, middle](qreal left, qreal width) {
            painter.drawRoundedRect(QRectF(left, middle - kLoadingBarHeight / 2.0, width, kLoadingBarHeight), 4, 4);
        };
        bar(kLoadingInset + kLoadingDisc + kLoadingGap, nameBarWidth(row));
        // The right bars are laid out from the right edge inwards. With the members' shape at a
        // width of 800, lastRight is 776, the outer bar spans 696 to 776 and the inner one 564 to
        // 636.
        const qreal lastRight = width() - kLoadingInset;
        bar(lastRight - m_shape.rightBarB, m_shape.rightBarB);
        bar(lastRight - m_shape.rightBarB - m_shape.rightBarsApart - m_shape.rightBarA, m_shape.rightBarA);
        // The separator takes the last unit of the row's own height, y = 51 for the first row.
        painter.fillRect(QRect(0, top + kRowHeight - 1, width(), 1), t.slate100());
    }
}

} // namespace oz::people
