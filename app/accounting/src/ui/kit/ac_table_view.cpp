/*
 * Draws a bordered table around a list view, and turns pointer events on it into sorting, row
 * taps, cell taps, tool tips and menus. A subclass supplies the model and answers for each row
 * through virtual methods. Painting runs from the list view through the delegate to paintRow,
 * which asks the subclass for the cells and lays them out with the same column spans that hit
 * tests use. Header, footer and count line read the view's own shape, sort and row count, so a
 * change there needs just a repaint. After its rows change, the subclass calls rowsShown, which
 * switches between list and empty view and refits the height of a shrink-wrapped table.
 */
#include "accounting/src/ui/kit/ac_table_view.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_context_menu.h"
#include "accounting/src/ui/kit/ac_person_card_hover.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/painted_text_probe.h>

#include <QContextMenuEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kTableRadius = 6;
constexpr int kTableFooterHeight = 38;
constexpr int kTableCountHeight = 28;
constexpr int kTableSortIcon = 12;
constexpr int kTableSortIconGap = 3;

// The part of a cell that content may use: the column's span less the padding at both sides.
// Painting, tool tips and person discs all take their room from here, so they agree on where a
// cell is.
QRectF cellRoom(const AcColumnSpan &span, const QRect &row)
{
    // A span at 100 that is 80 wide gives a room starting at 112 that is 56 wide. A span of 20
    // would give -4, so the width stops at 0.
    return QRectF(row.left() + span.left + kAcTableCellPadding, row.top(), std::max<qreal>(0, span.width - 2 * kAcTableCellPadding),
                  row.height());
}

// What a cell painted in `room` says when the pointer rests on it: its own tip, else, when its
// text is cut with an ellipsis, the whole text.
QString cellToolTip(const AcCell &cell, const QRectF &room, bool strong)
{
    if (!cell.tip.isEmpty())
        return cell.tip;
    // The extra pixel is slack: text that measures 100.6 in a room of 100 shows no tip.
    return acCellWidth(cell, strong) > room.width() + 1 ? cell.content : QString();
}

// The sort arrows of a header cell: up or down in blue for the sort column, both in a pale
// line colour for a column that could be sorted.
void paintSortIcon(QPainter &painter, const QRectF &box, std::optional<bool> ascending)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ascending ? AcColors::blue() : AcColors::lineStrong(), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal cx = box.center().x();
    const qreal cy = box.center().y();
    if (ascending) {
        // In a box from 0 to 12 the ascending arrow has its tip at 2, its tail at 10 and its wings
        // at 5.5; descending mirrors this, with the tip at 10 and the wings at 6.5.
        const qreal tip = *ascending ? box.top() + 2 : box.bottom() - 2;
        const qreal tail = *ascending ? box.bottom() - 2 : box.top() + 2;
        const qreal wing = *ascending ? tip + 3.5 : tip - 3.5;
        painter.drawLine(QPointF(cx, tail), QPointF(cx, tip));
        painter.drawPolyline(QPolygonF({QPointF(cx - 3.5, wing), QPointF(cx, tip), QPointF(cx + 3.5, wing)}));
    } else {
        painter.drawPolyline(QPolygonF({QPointF(cx - 3, cy - 1.5), QPointF(cx, cy - 4.5), QPointF(cx + 3, cy - 1.5)}));
        painter.drawPolyline(QPolygonF({QPointF(cx - 3, cy + 1.5), QPointF(cx, cy + 4.5), QPointF(cx + 3, cy + 1.5)}));
    }
    painter.restore();
}

// Hands each row the list view wants painted back to the table. The table is also the delegate's
// parent, so the pointer lasts as long as the delegate does.
class AcTableDelegate final : public QStyledItemDelegate
{
public:
    explicit AcTableDelegate(AcTableView *table) : QStyledItemDelegate(table), m_table(table) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_table->paintRow(*painter, option.rect, index.row());
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The height is the same for every row, which the list view's uniform item sizes rely on.
        // The width of 1 has no effect on what is painted, since paintRow takes the viewport's
        // width.
        return {1, kAcTableRowHeight};
    }

private:
    AcTableView *m_table;
};

// Where the footer's cells go across `row`: a text that is not a figure runs on over the empty
// footer cells after it ("Opening 1,250.00" under a narrow description).
std::vector<QRectF> footerRooms(const AcTableShape &shape, const QRect &row)
{
    std::vector<QRectF> rooms;
    // No footer gives no rooms, while a footer gives one room per column, even where it has fewer
    // cells than there are columns.
    if (!shape.footer)
        return rooms;
    const std::vector<AcColumnSpan> spans = acColumnSpans(shape.columns, row.width());
    const std::vector<std::optional<AcCell>> &cells = shape.footer->cells;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        QRectF room = cellRoom(spans[i], row);
        // Figures keep to their own column so that they stay lined up with the figures in the rows
        // above.
        if (i < cells.size() && cells[i] && !shape.columns[i].numeric) {
            // Stops at the first filled cell. With text in column 0, nothing in 1 and a total in
            // 2, the text runs to the right edge of column 1. Columns past the end of the footer's
            // cells count as empty.
            for (std::size_t next = i + 1; next < spans.size() && (next >= cells.size() || !cells[next]); ++next)
                room.setRight(cellRoom(spans[next], row).right());
        }
        rooms.push_back(room);
    }
    return rooms;
}

// The footer's totals and the count line under the rows.
class AcTableFooterRow final : public QWidget
{
public:
    explicit AcTableFooterRow(const AcTableShape &shape) : m_shape(shape)
    {
        setObjectName(QStringLiteral("acTableFooter"));
        setFixedHeight(kTableFooterHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), AcColors::surfaceAlt());
        painter.fillRect(QRect(0, 0, width(), 1), AcColors::lineStrong());
        painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::line());
        if (!m_shape.footer)
            return;
        const std::vector<QRectF> rooms = footerRooms(m_shape, rect());
        // Both bounds are needed, because the footer's cell list may be shorter or longer than the
        // list of columns.
        for (std::size_t i = 0; i < rooms.size() && i < m_shape.footer->cells.size(); ++i) {
            if (m_shape.footer->cells[i])
                paintAcCell(painter, rooms[i], *m_shape.footer->cells[i], m_shape.columns[i].numeric, true);
        }
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !m_shape.footer)
            return QWidget::event(event);
        const auto *help = static_cast<QHelpEvent *>(event);
        const std::vector<QRectF> rooms = footerRooms(m_shape, rect());
        QString tip;
        for (std::size_t i = 0; i < rooms.size() && i < m_shape.footer->cells.size(); ++i)
            if (m_shape.footer->cells[i] && rooms[i].contains(help->pos()))
                tip = cellToolTip(*m_shape.footer->cells[i], rooms[i], true);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Handled with or without a tip, so the base class does not act on the event as well.
        return true;
    }

private:
    // A reference to the view's own shape, not a copy: a footer put there by setFooter shows at
    // the next paint.
    const AcTableShape &m_shape;
};

// The line at the bottom that tells how many rows are shown and by which column they are sorted.
// It keeps no text of its own but asks the view at each paint, so a change of count or sort has to
// call update on it.
class AcTableCountLine final : public QWidget
{
public:
    explicit AcTableCountLine(const AcTableView &table, const AcTableShape &shape) : m_table(table), m_shape(shape)
    {
        setObjectName(QStringLiteral("acTableCount"));
        setFixedHeight(kTableCountHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Below a footer, which draws its own bottom line, this row takes the plain ground.
        // Without one it takes the footer's tinted ground and draws the line that parts it from
        // the rows.
        const bool underFooter = m_shape.footer.has_value();
        painter.fillRect(rect(), underFooter ? AcColors::surface() : AcColors::surfaceAlt());
        if (!underFooter)
            painter.fillRect(QRect(0, 0, width(), 1), AcColors::line());
        const QFont font = acFont(11.5);
        painter.setFont(font);
        painter.setPen(AcColors::slate500());
        const QRect room = rect().adjusted(kAcTableCellPadding, 0, -kAcTableCellPadding, 0);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, acElided(font, m_table.countLine(), room.width()));
    }

private:
    const AcTableView &m_table;
    const AcTableShape &m_shape;
};

// The frame's ground under the rows and below the last of them.
class AcTableFrame final : public QWidget
{
protected:
    // This ground shows through between and below the rows because the list's stylesheet
    // background is transparent and its viewport does not fill itself.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AcColors::surface());
        painter.drawRoundedRect(QRectF(rect()), kTableRadius, kTableRadius);
    }
};

// The frame's border, drawn over its content so the rows' fills stay inside it.
class AcTableBorder final : public QWidget
{
public:
    explicit AcTableBorder(QWidget *frame) : QWidget(frame)
    {
        // The border covers the whole frame, so without this it would swallow the clicks and moves
        // meant for the header and the rows.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The border is not in the frame's layout, so it follows the frame's size by watching its
        // resize events.
        frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        // The event is just observed; returning true would keep the resize from the frame itself.
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AcColors::line(), 1));
        painter.setBrush(Qt::NoBrush);
        // Half a pixel inwards puts the one-pixel pen on pixel centres: at a width of 100 the line
        // runs from 0.5 to 99.5 and none of it is cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kTableRadius, kTableRadius);
    }
};

} // namespace

// The header: the labels in capitals, the sort column's in blue with its arrow; a click on a
// sortable column sorts by it.
class AcTableHeader final : public QWidget
{
public:
    AcTableHeader(AcTableView &table) : m_table(table)
    {
        setObjectName(QStringLiteral("acTableHeader"));
        setFixedHeight(kAcTableHeaderHeight);
        // Without tracking, Qt sends moves only while a button is held, and the cursor could not
        // change on plain hovering.
        setMouseTracking(true);
    }

    // The column under `x`, or -1 beside all of them. A span includes its left edge but not its
    // right, so with columns at 0 to 80 and 80 to 200, an `x` of 80 belongs to the second.
    [[nodiscard]] int columnAt(int x) const
    {
        const std::vector<AcColumnSpan> spans = acColumnSpans(m_table.m_shape.columns, width());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (x >= spans[i].left && x < spans[i].left + spans[i].width)
                return int(i);
        }
        return -1;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath top;
        // The shape reaches one radius below the widget, so its lower rounded corners fall outside
        // and are clipped. The header is thus round at the top, like the frame, and square where
        // it meets the rows.
        top.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, kTableRadius), kTableRadius, kTableRadius);
        painter.fillPath(top, AcColors::surfaceAlt());
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::line());
        const std::vector<AcColumnLook> &columns = m_table.m_shape.columns;
        const std::vector<AcColumnSpan> spans = acColumnSpans(columns, width());
        const QFont font = type::ac::columnHeader();
        painter.setFont(font);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const AcColumnLook &column = columns[i];
            if (i + 1 < spans.size())
                painter.fillRect(QRectF(spans[i].left + spans[i].width - 1, 0, 1, height() - 1), AcColors::line());
            const QRectF room = cellRoom(spans[i], rect().adjusted(0, 0, 0, -1));
            // The sort column is optional; when there is none it equals no index, and no label
            // turns blue.
            const bool sorted = m_table.m_sort.column == int(i);
            // 12 for the icon and 3 for the gap, so a sortable column's label is cut 15 pixels
            // earlier than another's.
            const int iconRoom = column.sortable ? kTableSortIcon + kTableSortIconGap : 0;
            const QString label = acElided(font, column.label.toUpper(), room.width() - iconRoom);
            const qreal labelWidth = acTextWidth(font, label);
            painter.setPen(sorted ? AcColors::blue() : AcColors::slate600());
            qreal iconLeft = room.left() + labelWidth + kTableSortIconGap;
            tk::PaintedTextProbe::report(painter, room.adjusted(0, 0, -iconRoom, 0), column.label.toUpper(), label,
                                         tk::PaintedTextProbe::Cut::asked);
            if (column.numeric) {
                painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, label);
                // A numeric label stays flush right and its icon goes to the left of it. With the
                // room ending at 200 and a label 40 wide, the icon covers 145 to 157 and the label
                // starts at 160.
                iconLeft = room.right() - labelWidth - iconRoom;
            } else {
                painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, label);
            }
            if (column.sortable)
                paintSortIcon(painter, QRectF(iconLeft, room.center().y() - kTableSortIcon / 2.0, kTableSortIcon, kTableSortIcon),
                              sorted ? std::optional(m_table.m_sort.ascending) : std::nullopt);
        }
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const int column = columnAt(event->position().toPoint().x());
        const bool sortable = column >= 0 && m_table.m_shape.columns[std::size_t(column)].sortable;
        setCursor(sortable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Sorting happens on release, so a press that is dragged off the header before letting go
        // does nothing. A release beside the columns passes -1, which onHeaderClicked ignores.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_table.onHeaderClicked(columnAt(event->position().toPoint().x()));
    }

private:
    AcTableView &m_table;
};

// The shape is declared before the widget members and so is set first; the footer and the count
// line bind references to it. Widgets made here without a parent get one when they are put in a
// layout or in the scroll area.
AcTableView::AcTableView(AcTableShape shape, QWidget *parent)
    : QWidget(parent), m_shape(std::move(shape)), m_sideways(new QScrollArea(this)), m_frame(new AcTableFrame),
      m_header(new AcTableHeader(*this)), m_body(new QListView), m_footer(new AcTableFooterRow(m_shape)),
      m_countLine(new AcTableCountLine(*this, m_shape))
{
    setObjectName(QStringLiteral("acTable"));
    m_frame->setObjectName(QStringLiteral("acTableFrame"));

    m_body->setObjectName(QStringLiteral("acTableBody"));
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setUniformItemSizes(true);
    m_body->setResizeMode(QListView::Adjust);
    m_body->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setSelectionMode(QAbstractItemView::NoSelection);
    m_body->setFocusPolicy(Qt::NoFocus);
    m_body->setMouseTracking(true);
    m_body->setItemDelegate(new AcTableDelegate(this));
    // The mouse, tool tip and context menu events of a list view arrive at its viewport, so that
    // is what eventFilter has to watch.
    m_body->viewport()->installEventFilter(this);
    m_body->viewport()->setAutoFillBackground(false);
    m_body->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    if (m_shape.tappable)
        m_body->viewport()->setCursor(Qt::PointingHandCursor);
    // A wrapped list is made as tall as its rows, so there is nothing to scroll.
    if (m_shape.shrinkWrap)
        m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_personHover = new AcPersonCardHover(m_body->viewport());
    // Rows scrolled under the pointer take the card of the one that was there with them.
    connect(m_body->verticalScrollBar(), &QScrollBar::valueChanged, m_personHover, &AcPersonCardHover::close);
    connect(m_sideways->horizontalScrollBar(), &QScrollBar::valueChanged, m_personHover, &AcPersonCardHover::close);

    QWidget *empty = m_shape.empty;
    if (!empty) {
        auto *label = new QLabel(QStringLiteral("No records"));
        label->setObjectName(QStringLiteral("acTableNoRecords"));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(type::ac::muted());
        label->setContentsMargins(28, 28, 28, 28);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, AcColors::slate500());
        label->setPalette(palette);
        empty = label;
    }
    auto *bodyArea = new QWidget;
    // Page 0 is the list and page 1 the empty view; rowsShown and fitHeight rely on these
    // positions.
    m_bodyOrEmpty = new QStackedLayout(bodyArea);
    m_bodyOrEmpty->addWidget(m_body);
    m_bodyOrEmpty->addWidget(empty);

    auto *column = new QVBoxLayout(m_frame);
    // One pixel on each side keeps the content clear of the border's line.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(m_header);
    // A wrapped body gets its height from fitHeight; otherwise the stretch gives it whatever the
    // header, footer and count line leave.
    column->addWidget(bodyArea, m_shape.shrinkWrap ? 0 : 1);
    column->addWidget(m_footer);
    column->addWidget(m_countLine);
    m_footer->setVisible(m_shape.footer.has_value());
    m_countLine->setVisible(showsCountLine());
    // Made after the frame's other children, so it starts on top of them; the frame owns it.
    new AcTableBorder(m_frame);

    m_sideways->setObjectName(QStringLiteral("acTableSideways"));
    m_sideways->setFrameShape(QFrame::NoFrame);
    // The frame fills the width on offer but never goes below its minimum, so the minimum set in
    // arrange is what makes a narrow table scroll sideways.
    m_sideways->setWidgetResizable(true);
    m_sideways->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sideways->setWidget(m_frame);
    acSeeThrough(m_sideways);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_sideways);
    if (m_shape.shrinkWrap)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_watch = new AcPhoneWatch(this, [this](bool phone) { arrange(phone); });
    // Starts on the empty view. It comes last because it uses the widgets and layouts made above,
    // and it calls none of the pure virtual methods, which the subclass cannot answer yet.
    rowsShown(0);
}

void AcTableView::setModel(QAbstractItemModel *model)
{
    // The list view does not take ownership of the model.
    m_body->setModel(model);
}

void AcTableView::arrange(bool phone)
{
    // On a desktop the table always takes the width it is given.
    m_frame->setMinimumWidth(phone ? minimumTableWidth() : 0);
    // The new minimum width can bring in or remove the sideways scroll bar, whose height counts
    // towards a wrapped table.
    fitHeight();
}

bool AcTableView::scrollsSideways() const
{
    // The bar has a range to move in only when the frame is wider than the area showing it.
    return m_sideways->horizontalScrollBar()->maximum() > 0;
}

bool AcTableView::showsCountLine() const
{
    // A wrapped table has no count line, even when the shape asks for one.
    return m_shape.showCount && !m_shape.shrinkWrap;
}

QString AcTableView::countLine() const
{
    std::optional<QString> sortLabel;
    // A sort column beyond the columns is left out of the line rather than looked up.
    if (m_sort.column && *m_sort.column < int(m_shape.columns.size()))
        sortLabel = m_shape.columns[std::size_t(*m_sort.column)].label;
    return acCountLine(m_count, m_shape.noun, sortLabel);
}

void AcTableView::setFooter(std::optional<AcTableFooter> footer)
{
    m_shape.footer = std::move(footer);
    m_footer->setVisible(m_shape.footer.has_value());
    m_footer->update();
    // The count line's ground and top line depend on whether there is a footer above it.
    m_countLine->update();
    fitHeight();
}

void AcTableView::rowsShown(int count)
{
    // Must be set before fitHeight runs, which works from the stored count.
    m_count = count;
    m_bodyOrEmpty->setCurrentIndex(count > 0 ? 0 : 1);
    m_countLine->update();
    m_header->update();
    // A position that left the list is no longer under the pointer.
    if (m_hovered >= count)
        m_hovered = -1;
    fitHeight();
}

// Gives a wrapped table the exact height of its content; a table that scrolls inside itself is
// left alone.
void AcTableView::fitHeight()
{
    if (!m_shape.shrinkWrap)
        return;
    // Five rows take 5 * 37 = 185 pixels. With no rows the list gets height 0 and the area takes
    // the height the empty view asks for.
    const int rows = m_count > 0 ? m_count * kAcTableRowHeight : m_bodyOrEmpty->widget(1)->sizeHint().height();
    m_body->setFixedHeight(m_count * kAcTableRowHeight);
    m_bodyOrEmpty->parentWidget()->setFixedHeight(rows);
    updateGeometry();
    // Read after the inner heights are fixed, because sizeHint adds up the frame's layout and
    // would otherwise return the old height.
    setFixedHeight(sizeHint().height());
}

QSize AcTableView::sizeHint() const
{
    if (!m_shape.shrinkWrap)
        return QWidget::sizeHint();
    // The sideways bar takes its height out of the scroll area, so without this it would cover the
    // bottom of the table.
    const int sideways = scrollsSideways() ? m_sideways->horizontalScrollBar()->sizeHint().height() : 0;
    return {m_frame->sizeHint().width(), m_frame->sizeHint().height() + sideways};
}

void AcTableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width can make the sideways bar come or go. Setting a height the table already has
    // causes no further resize.
    fitHeight();
}

QColor AcTableView::rowBackground(int shownRow) const
{
    // The highlight wins over the stripes. Otherwise row 0 is plain, row 1 striped, and so on by
    // shown position, so the stripes stay regular after a sort.
    if (isHighlighted(shownRow))
        return AcColors::blue50();
    return shownRow % 2 == 1 ? AcColors::zebra() : AcColors::surface();
}

bool AcTableView::isHighlighted(int shownRow) const
{
    // The hovered row is tracked in every table but lit only where a click opens it; the row of an
    // open menu is lit either way.
    return shownRow == m_menuRow || (m_shape.tappable && shownRow == m_hovered);
}

QRect AcTableView::headerCell(int column) const
{
    const std::vector<AcColumnSpan> spans = acColumnSpans(m_shape.columns, m_header->width());
    if (column < 0 || column >= int(spans.size()))
        return {};
    return QRectF(spans[std::size_t(column)].left, 0, spans[std::size_t(column)].width, m_header->height()).toRect();
}

QRect AcTableView::rowRect(int shownRow) const
{
    // With no model, or a row the model does not have, the index is invalid and the result is an
    // empty rectangle.
    const QModelIndex index = m_body->model() ? m_body->model()->index(shownRow, 0) : QModelIndex();
    const QRect rect = m_body->visualRect(index);
    return rect.isValid() ? QRect(0, rect.top(), m_body->viewport()->width(), rect.height()) : QRect();
}

void AcTableView::paintRow(QPainter &painter, const QRect &bounds, int shownRow)
{
    ++m_paintedRows;
    // Just the top and height of `bounds` count; a row spans the whole viewport whatever width the
    // list view gives its items.
    const QRect row(0, bounds.top(), m_body->viewport()->width(), bounds.height());
    painter.save();
    painter.fillRect(row, rowBackground(shownRow));
    // The last pixel of the row: in a row from 0 to 36 the line is at 36, and the cells get the 36
    // pixels above it.
    painter.fillRect(QRect(row.left(), row.bottom(), row.width(), 1), AcColors::rowLine());
    // Set after the fills, so a dimmed row fades its cells while its ground and line keep full
    // strength.
    if (dimmedAt(shownRow))
        painter.setOpacity(0.5);
    const std::vector<AcCell> cells = cellsAt(shownRow);
    const std::vector<AcColumnSpan> spans = acColumnSpans(m_shape.columns, row.width());
    const QRect content = row.adjusted(0, 0, 0, -1);
    // A row past the end has no cells and gets just its ground and line.
    for (std::size_t i = 0; i < spans.size() && i < cells.size(); ++i) {
        const std::optional<Member> member =
            cells[i].kind == AcCellKind::person ? m_personHover->memberOf(cells[i].content.trimmed()) : std::nullopt;
        paintAcCell(painter, cellRoom(spans[i], content), cells[i], m_shape.columns[i].numeric, false, member);
    }
    painter.restore();
}

void AcTableView::setMembers(const tk::AsyncValue<QHash<QString, Member>> &members)
{
    m_personHover->setMembers(members);
    // The colours are looked up while painting, so a repaint is enough to show the new ones.
    m_body->viewport()->update();
}

QRect AcTableView::personDisc(int shownRow, int column) const
{
    const QRect row = rowRect(shownRow);
    const std::vector<AcCell> cells = cellsAt(shownRow);
    if (row.isEmpty() || column < 0 || column >= int(cells.size()))
        return {};
    const AcCell &cell = cells[std::size_t(column)];
    if (cell.kind != AcCellKind::person || cell.content.trimmed().isEmpty())
        return {};
    const std::vector<AcColumnSpan> spans = acColumnSpans(m_shape.columns, row.width());
    // The same room paintRow gives the cell, without the row's line, so the disc found here lies
    // where it was painted.
    const QRectF room = cellRoom(spans[std::size_t(column)], row.adjusted(0, 0, 0, -1));
    // Rounds outwards, so the disc's partly covered edge pixels still count as hit.
    return acPersonDisc(room, m_shape.columns[std::size_t(column)].numeric).toAlignedRect();
}

void AcTableView::hoverPerson(QPoint pos)
{
    // Looks the row up by height alone; the column comes from `x` separately.
    const QModelIndex index = m_body->indexAt(QPoint(0, pos.y()));
    const int row = index.isValid() ? index.row() : -1;
    const int column = columnAt(pos.x());
    const QRect disc = row >= 0 ? personDisc(row, column) : QRect();
    // An empty rectangle contains no point, so a pointer off the rows or over another kind of cell
    // ends in leave. A hit also proves that `column` lies within the row's cells, which the lookup
    // below depends on.
    if (disc.contains(pos))
        m_personHover->enter(cellsAt(row)[std::size_t(column)].content.trimmed(), disc);
    else
        m_personHover->leave();
}

void AcTableView::onHeaderClicked(int column)
{
    if (column < 0 || column >= int(m_shape.columns.size()) || !m_shape.columns[std::size_t(column)].sortable)
        return;
    // The new sort has to be stored before resort, since the subclass orders its rows by it. The
    // repaints then cover the arrow, the sort label in the count line and the rows.
    m_sort = nextAcSort(m_sort, column);
    resort();
    m_header->update();
    m_countLine->update();
    m_body->viewport()->update();
}

void AcTableView::setHovered(int shownRow)
{
    // Moves within one row stop here, so they repaint nothing; a move to another row repaints just
    // the two involved.
    if (shownRow == m_hovered)
        return;
    const int was = m_hovered;
    m_hovered = shownRow;
    repaintRow(was);
    repaintRow(shownRow);
}

void AcTableView::repaintRow(int shownRow)
{
    // -1 stands for no row, as when the pointer enters or leaves the list.
    if (shownRow >= 0)
        m_body->viewport()->update(rowRect(shownRow));
}

QCoro::Task<std::vector<AcRowAction>> acNoRowActions()
{
    co_return std::vector<AcRowAction>{};
}

void AcTableView::openMenu(int shownRow, QPoint global)
{
    // Counted for menus shown at once too, so any newer request makes a fetch still under way out
    // of date.
    const int ask = ++m_menuAsks;
    if (m_shape.actionsLater)
        tk::launch(this, openMenuLater(shownRow, global, ask));
    else
        showMenu(shownRow, global, actionsAt(shownRow));
}

QCoro::Task<> AcTableView::openMenuLater(int shownRow, QPoint global, int ask)
{
    std::vector<AcRowAction> actions = co_await tk::guarded(this, actionsLaterAt(shownRow));
    // After a right click on row 2 (ask 1) and then on row 5 (ask 2), the answer for row 2 finds 1
    // against 2 and is dropped, however late it comes.
    if (ask == m_menuAsks)
        showMenu(shownRow, global, std::move(actions));
}

void AcTableView::showMenu(int shownRow, QPoint global, std::vector<AcRowAction> actions)
{
    // With no actions there is no menu, and the row is not lit either.
    if (actions.empty())
        return;
    m_menuRow = shownRow;
    repaintRow(shownRow);
    // The menu's closing callback may run after the table is gone; the pointer is null by then.
    QPointer<AcTableView> self(this);
    showAcContextMenu(this, global, std::move(actions), [self, shownRow] {
        // When a menu on another row has since taken over the highlight, closing the old one must
        // not clear it.
        if (!self || self->m_menuRow != shownRow)
            return;
        self->m_menuRow = -1;
        self->repaintRow(shownRow);
    });
}

int AcTableView::columnAt(int x) const
{
    // Measured on the viewport's width, as paintRow does, so a click lands on the column painted
    // there.
    const std::vector<AcColumnSpan> spans = acColumnSpans(m_shape.columns, m_body->viewport()->width());
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (x >= spans[i].left && x < spans[i].left + spans[i].width)
            return int(i);
    return -1;
}

bool AcTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_body->viewport())
        return QWidget::eventFilter(watched, event);
    const auto rowAt = [this](QPoint pos) {
        const QModelIndex index = m_body->indexAt(QPoint(0, pos.y()));
        return index.isValid() ? index.row() : -1;
    };
    switch (event->type()) {
    case QEvent::MouseMove:
        setHovered(rowAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        hoverPerson(static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        setHovered(-1);
        m_personHover->leave();
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = rowAt(mouse->position().toPoint());
        const int column = columnAt(mouse->position().toPoint().x());
        // A tappable column comes before a tappable row: the click goes to the cell alone and does
        // not open the row as well.
        if (mouse->button() == Qt::LeftButton && row >= 0 && column >= 0 && m_shape.columns[std::size_t(column)].tappable) {
            tappedCell(row, column);
            return true;
        }
        if (mouse->button() == Qt::LeftButton && row >= 0 && m_shape.tappable) {
            tapped(row);
            return true;
        }
        break;
    }
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int row = rowAt(help->pos());
        const int column = columnAt(help->pos().x());
        // Off the rows there are no cells, so the tip stays empty and one still showing is hidden.
        const std::vector<AcCell> cells = row >= 0 ? cellsAt(row) : std::vector<AcCell>{};
        QString tip;
        if (column >= 0 && column < int(cells.size())) {
            const std::vector<AcColumnSpan> spans = acColumnSpans(m_shape.columns, m_body->viewport()->width());
            tip = cellToolTip(cells[std::size_t(column)], cellRoom(spans[std::size_t(column)], rowRect(row)), false);
        }
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_body->viewport());
        return true;
    }
    case QEvent::ContextMenu: {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        const int row = rowAt(menu->pos());
        // Off the rows, or in a table without actions, the event goes on to its usual handling.
        if (row >= 0 && m_shape.hasActions) {
            openMenu(row, menu->globalPos());
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Moves and leaves also get here, so the list view still receives them after the table has
    // noted them.
    return QWidget::eventFilter(watched, event);
}

} // namespace oz::accounting
