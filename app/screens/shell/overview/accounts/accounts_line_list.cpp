/*
 * Paints a stack of equally high lines into one widget, with no child widget per line. The
 * constructor takes the lines and fixes the height from their number; a paint event then cuts one
 * box per line and fills it from the right: the value's width is measured first, and the text gets
 * what is left of it. Theme colours are looked up while painting. The lines can't be changed after
 * construction, so new data needs a new list.
 */
#include "screens/shell/overview/accounts/accounts_line_list.h"

#include "core/theme/app_fonts.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr qreal kAccountsTextRow = 18;
constexpr qreal kAccountsDetailRow = 16;
constexpr qreal kAccountsValueGap = 12;

QFont accountsValueFont(bool bold) { return bold ? AppFonts::ui(13, 700) : AppFonts::ui(12, 600); }
QFont accountsNoteFont() { return AppFonts::ui(11, 600); }

// The width the value and its note take at the right, at most half the line.
qreal accountsValueWidth(const AccountsLine &line, qreal room)
{
    // Two points to spare: the advance is rounded, the glyphs are not.
    const int value = QFontMetrics(accountsValueFont(line.valueBold)).horizontalAdvance(line.value);
    const int note = line.note.isEmpty() ? 0 : QFontMetrics(accountsNoteFont()).horizontalAdvance(line.note);
    // Half the line is the cap, so a long value can't push the text out: in a box 292 wide the
    // value gets at most 146, which leaves 134 for the text after the gap.
    return std::min<qreal>(std::max(value, note) + 2, room / 2);
}

// A text or value with a second row under it takes the upper of two rows centred in the line;
// alone it is centred in the whole line.
void paintAccountsLine(QPainter &painter, const QRectF &box, const AccountsLine &line, const ScreenTheme &theme)
{
    const qreal top = box.center().y() - (kAccountsTextRow + kAccountsDetailRow) / 2;
    const auto upperRow = [&](qreal left, qreal width) { return QRectF(left, top, width, kAccountsTextRow); };
    const auto lowerRow = [&](qreal left, qreal width) { return QRectF(left, top + kAccountsTextRow, width, kAccountsDetailRow); };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    const qreal valueWidth = accountsValueWidth(line, box.width());
    const qreal valueLeft = box.right() - valueWidth;
    // Must be the font accountsValueWidth measured with, or the width no longer fits the value.
    painter.setFont(accountsValueFont(line.valueBold));
    painter.setPen(theme(line.valueColour));
    drawAdminLine(painter, line.note.isEmpty() ? QRectF(valueLeft, box.top(), valueWidth, box.height()) : upperRow(valueLeft, valueWidth),
                  line.value, right);
    if (!line.note.isEmpty()) {
        painter.setFont(accountsNoteFont());
        painter.setPen(theme(line.noteColour));
        drawAdminLine(painter, lowerRow(valueLeft, valueWidth), line.note, right);
    }

    const qreal textWidth = valueLeft - kAccountsValueGap - box.left();
    if (line.detail.isEmpty()) {
        painter.setFont(AppFonts::ui(13, 500));
        painter.setPen(theme(colours::kInkSoft));
        drawAdminLine(painter, QRectF(box.left(), box.top(), textWidth, box.height()), line.text);
        return;
    }
    painter.setFont(AppFonts::ui(13, 700));
    painter.setPen(theme(colours::kInk));
    drawAdminLine(painter, upperRow(box.left(), textWidth), line.text);
    painter.setFont(type::caption());
    painter.setPen(theme(colours::kInkMuted));
    drawAdminLine(painter, lowerRow(box.left(), textWidth), line.detail);
}
} // namespace

AccountsLineList::AccountsLineList(std::vector<AccountsLine> lines, int inset, int lineHeight, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_lines(std::move(lines)), m_inset(inset), m_lineHeight(lineHeight), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("accountsLineList"));
    // Reads m_lines, since `lines` has been moved from by now. No lines give a height of 0.
    setFixedHeight(int(m_lines.size()) * m_lineHeight);
}

void AccountsLineList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const QRectF box(m_inset, qreal(i) * m_lineHeight, width() - 2.0 * m_inset, m_lineHeight);
        paintAccountsLine(painter, box, m_lines[i], m_theme);
    }
}

} // namespace oz
