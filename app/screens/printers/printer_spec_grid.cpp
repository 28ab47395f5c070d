/*
 * Paints label and value pairs in two columns, filling each row from left to right. The height
 * depends on the width, since values wrap, so layouts ask heightForWidth(). That method and
 * paintEvent() both build on cellWidth() and rowHeight(), which is what makes the space asked for
 * match the space drawn. No child widgets are used; new pairs cause a new layout and a repaint.
 */
#include "screens/printers/printer_spec_grid.h"

#include "core/theme/theme_tokens.h"
#include "screens/printers/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace oz {
namespace {

constexpr int kGridInset = space::k14;
constexpr int kPairGap = space::k16;
constexpr int kRowGap = space::k12;
constexpr int kValueLines = 2;

QFont labelFont()
{
    return AppFonts::ui(11.5, 500);
}

QFont valueFont()
{
    return AppFonts::ui(13, 600);
}

} // namespace

PrinterSpecGrid::PrinterSpecGrid(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("specGrid"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PrinterSpecGrid::setPairs(std::vector<Pair> pairs)
{
    // Equal pairs end here, which saves a layout pass and a repaint.
    if (pairs == m_pairs)
        return;
    m_pairs = std::move(pairs);
    updateGeometry();
    update();
}

// The first match wins if a label occurs twice. An empty result can also be a pair whose value is
// empty.
QString PrinterSpecGrid::valueOf(const QString &label) const
{
    for (const auto &[name, value] : m_pairs) {
        if (name == label)
            return value;
    }
    return {};
}

qreal PrinterSpecGrid::cellWidth(int width) const
{
    // With an inset of 14 and a gap of 16, a width of 360 leaves cells of (360 - 28 - 16) / 2 =
    // 158.
    return (width - 2 * kGridInset - kPairGap) / 2.0;
}

// The taller of the row's values sets its height. The end of the loop is capped by the number of
// pairs, as the last row may hold just one. The 2 between label and value is repeated in
// paintEvent.
qreal PrinterSpecGrid::rowHeight(int row, qreal cell) const
{
    qreal value = 0;
    for (size_t index = size_t(2 * row); index < std::min(m_pairs.size(), size_t(2 * row + 2)); ++index)
        value = std::max(value, linesHeight(valueFont(), m_pairs[index].second, cell, kValueLines));
    return QFontMetricsF(labelFont()).height() + 2 + value;
}

int PrinterSpecGrid::heightForWidth(int width) const
{
    const qreal cell = cellWidth(width);
    // Rounds up: 5 pairs make 3 rows with 2 gaps. With no pairs there are 0 rows, and std::max
    // keeps the gap count from going below 0.
    const int rows = int(m_pairs.size() + 1) / 2;
    qreal height = 2 * kGridInset + std::max(0, rows - 1) * kRowGap;
    for (int row = 0; row < rows; ++row)
        height += rowHeight(row, cell);
    // Rounded up so that a fraction of a pixel does not cut the last line.
    return int(std::ceil(height));
}

QSize PrinterSpecGrid::sizeHint() const
{
    return {360, heightForWidth(360)};
}

void PrinterSpecGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    const qreal cell = cellWidth(width());
    const qreal labelHeight = QFontMetricsF(labelFont()).height();
    qreal top = kGridInset;
    for (int row = 0; 2 * row < int(m_pairs.size()); ++row) {
        for (int column = 0; column < 2 && size_t(2 * row + column) < m_pairs.size(); ++column) {
            const auto &[label, value] = m_pairs[size_t(2 * row + column)];
            const qreal left = kGridInset + column * (cell + kPairGap);
            painter.setFont(labelFont());
            painter.setPen(m_theme(colours::kInkMuted));
            drawOneLine(painter, QRectF(left, top, cell, labelHeight), label);
            painter.setFont(valueFont());
            // Only a value equal to kMissing is drawn light; an empty one leaves a blank.
            painter.setPen(m_theme(value == kMissing ? colours::kBorderStrong : colours::kInk));
            // The rectangle gives position and width; its height is 0, and the line count is the
            // limit passed.
            drawLines(painter, QRectF(left, top + labelHeight + 2, cell, 0), value, kValueLines);
        }
        top += rowHeight(row, cell) + kRowGap;
    }
}

} // namespace oz
