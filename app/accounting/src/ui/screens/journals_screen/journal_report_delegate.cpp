/*
 * Paints report rows in a list view and sets out the columns inside each row itself. paint() sends
 * group headings to paintGroup() and other rows to paintLine(), which draws background and rules,
 * asks cellRooms() where each column lies and fittedCell() what fits there. Rows, columns and
 * texts come from the model. Each text drawn is also reported to the probe together with its uncut
 * form.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_delegate.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_model.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_plan.h"
#include "core/theme/accounting_tokens.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QFontMetricsF>
#include <QListView>
#include <QPainter>
#include <QTextLayout>

namespace oz::accounting {
namespace {

// The room a cell's text keeps from its column's edges, and a group label from the row's start.
constexpr qreal kJournalCellInset = 8;
constexpr int kJournalGroupIndent = 24;
constexpr qreal kReversedOpacity = 0.55;

// `text` on at most two lines of `room`: the first broken at a word where it can be, the
// second cut with an ellipsis.
QString twoLines(const QFont &font, const QString &text, qreal room)
{
    // The half pixel allows for rounding: text 100.4 wide still counts as fitting a room of 100.
    if (QFontMetricsF(font).horizontalAdvance(text) <= room + 0.5)
        return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (!first.isValid()) {
        layout.endLayout();
        return acElided(font, text, room);
    }
    first.setLineWidth(room);
    // Valid only after setLineWidth(), which decides how much text the line takes. With room for
    // "Office rent", the text "Office rent for March" gives that as head and "for March" as rest.
    const int end = first.textStart() + first.textLength();
    layout.endLayout();
    const QString rest = text.mid(end).trimmed();
    const QString head = text.left(end).trimmed();
    return rest.isEmpty() ? acElided(font, head, room) : head + QLatin1Char('\n') + acElided(font, rest, room);
}

// The row's label stands in its first column when the row has no first value.
bool showsLabel(const ReportRow &row)
{
    return row.label && (row.cells.empty() || std::holds_alternative<std::monostate>(row.cells.front()));
}

} // namespace

std::vector<QRectF> JournalReportDelegate::cellRooms(const ReportRow &row, const QRect &content) const
{
    // A column 100 wide starting at 40 gives a room from 48 that is 84 wide. A column narrower
    // than both insets gets 0, not a negative width.
    const std::vector<AcColumnSpan> spans = journalColumnSpans(m_model.columns(), content.width());
    std::vector<QRectF> rooms;
    rooms.reserve(spans.size());
    for (const AcColumnSpan &span : spans)
        rooms.emplace_back(content.left() + span.left + kJournalCellInset, content.top(), std::max<qreal>(0, span.width - 2 * kJournalCellInset),
                           content.height());
    // "Opening balance" needs more than a date's room: a label runs on over the empty cells after it.
    if (!rooms.empty() && showsLabel(row)) {
        // Stops at the first column with text, so the label never runs into a value. The rooms
        // then overlap, which does not show because paintLine() skips empty cells.
        for (std::size_t next = 1; next < rooms.size() && m_model.cellText(row, int(next)).isEmpty(); ++next)
            rooms.front().setRight(rooms[next].right());
    }
    return rooms;
}

JournalReportDelegate::JournalReportDelegate(const JournalReportModel &model, const QListView &view)
    : m_model(model), m_view(view), m_dataFont(AcText::amount().font), m_linkFont(type::ac::link()), m_strongFont(type::ac::total()),
      m_groupFont(type::ac::groupTitle())
{
}

QSize JournalReportDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Only the height counts, as paint() takes its width from the viewport.
    return {1, kJournalReportRowHeight};
}

// Used for both fitting and drawing, so text is measured in the font it appears in.
const QFont &JournalReportDelegate::cellFont(const ReportRow &row, int column) const
{
    if (row.kind != ReportRowKind::data)
        return m_strongFont;
    return m_model.columns()[std::size_t(column)] == JournalColumn::entry ? m_linkFont : m_dataFont;
}

QString JournalReportDelegate::fittedCell(const ReportRow &row, int column, qreal room) const
{
    const std::vector<JournalColumn> &columns = m_model.columns();
    const QString text = m_model.cellText(row, column);
    const QFont &font = cellFont(row, column);
    // Columns with a flex of 5 or more may use two lines; the others are cut on one.
    return flex(columns[std::size_t(column)]) >= 5 ? twoLines(font, text, room) : acElided(font, text, room);
}

QString JournalReportDelegate::fittedLabel(const ReportRow &row, qreal rowWidth) const
{
    // Takes off the indent on both sides, as paintGroup() does: a row 600 wide leaves 552.
    return acElided(m_groupFont, row.label.value_or(QString()), rowWidth - 2 * kJournalGroupIndent);
}

QColor JournalReportDelegate::background(int row) const
{
    const ReportRow *shown = m_model.rowAt(row);
    if (!shown)
        return AcColors::surface();
    // Only a row that belongs to an entry lights up under the pointer, and this comes before the
    // subtotal and total colours.
    if (shown->kind == ReportRowKind::group || (row == m_hovered && shown->entryId))
        return AcColors::blue50();
    switch (shown->kind) {
    case ReportRowKind::subtotal:
        return AcColors::zebra();
    case ReportRowKind::total:
        return AcColors::surfaceAlt();
    default:
        return AcColors::surface();
    }
}

void JournalReportDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const ReportRow *row = m_model.rowAt(index.row());
    if (!row)
        return;
    // A row spans the list, whatever width the view gives its item.
    const QRect bounds(0, option.rect.top(), m_view.viewport()->width(), option.rect.height());
    // Both painters change font and pen, and a dimmed row changes the opacity, which would
    // otherwise carry over into the next row.
    painter->save();
    if (row->kind == ReportRowKind::group)
        paintGroup(*painter, bounds, *row);
    else
        paintLine(*painter, bounds, *row, index.row());
    painter->restore();
}

void JournalReportDelegate::paintGroup(QPainter &painter, const QRect &bounds, const ReportRow &row) const
{
    painter.fillRect(bounds, AcColors::blue50());
    painter.fillRect(QRect(bounds.left(), bounds.bottom(), bounds.width(), 1), AcColors::line());
    painter.setFont(m_groupFont);
    painter.setPen(AcColors::ink());
    const QRect room = bounds.adjusted(kJournalGroupIndent, 0, -kJournalGroupIndent, -1);
    const QString shown = fittedLabel(row, bounds.width());
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, shown);
    tk::PaintedTextProbe::report(painter, room, row.label.value_or(QString()), shown, tk::PaintedTextProbe::Cut::asked);
}

void JournalReportDelegate::paintLine(QPainter &painter, const QRect &bounds, const ReportRow &row, int index) const
{
    painter.fillRect(bounds, background(index));
    if (row.kind == ReportRowKind::subtotal)
        painter.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), 1), AcColors::lineStrong());
    else if (row.kind == ReportRowKind::total)
        painter.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), 1), AcColors::ink3());
    painter.fillRect(QRect(bounds.left(), bounds.bottom(), bounds.width(), 1), AcColors::rowLine());
    // Set after the fills, so a dimmed row fades its text but not its background or rules.
    painter.setOpacity(row.dimmed ? kReversedOpacity : 1.0);

    const std::vector<JournalColumn> &columns = m_model.columns();
    // One pixel less at the top and bottom keeps the text clear of the rules.
    const std::vector<QRectF> rooms = cellRooms(row, bounds.adjusted(0, 1, 0, -1));
    const QColor ink = row.kind == ReportRowKind::data ? AcColors::ink2() : AcColors::ink();
    for (int column = 0; column < int(columns.size()); ++column) {
        const QRectF &room = rooms[std::size_t(column)];
        const QString text = fittedCell(row, column, room.width());
        if (text.isEmpty())
            continue;
        const bool link = row.kind == ReportRowKind::data && columns[std::size_t(column)] == JournalColumn::entry;
        painter.setFont(cellFont(row, column));
        painter.setPen(link ? AcColors::blue() : ink);
        const Qt::Alignment across = alignEnd(columns[std::size_t(column)]) ? Qt::AlignRight : Qt::AlignLeft;
        // The line break from twoLines() takes effect only because no single-line flag is given.
        painter.drawText(room, int(across | Qt::AlignVCenter), text);
        tk::PaintedTextProbe::report(painter, room, m_model.cellText(row, column), text, tk::PaintedTextProbe::Cut::asked);
    }
}

} // namespace oz::accounting
