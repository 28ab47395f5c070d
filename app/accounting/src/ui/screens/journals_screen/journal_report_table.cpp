/*
 * Paints a built journal report as one framed table: a header widget above a list view, both
 * inside a scroll area that moves them sideways together. setReport hands the report to the model,
 * and the header, the delegate and the minimum width all read from that one model. Mouse events
 * reach the table through an event filter on the list's viewport, which turns a position into a
 * row, then lights it or opens its entry. The lit row is kept in the delegate, with -1 for none.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_table.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_delegate.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_model.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_plan.h"
#include "core/theme/accounting_tokens.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kJournalHeaderHeight = 36;
constexpr qreal kJournalHeaderInset = 8;

// The column labels in capitals on the page's light ground, with a rule under them.
class JournalReportHeader final : public QWidget
{
public:
    explicit JournalReportHeader(const JournalReportModel &model) : m_model(model), m_font(type::ac::columnHeader())
    {
        setObjectName(QStringLiteral("journalReportHeader"));
        setFixedHeight(kJournalHeaderHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), AcColors::surfaceAlt());
        painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::line());
        painter.setFont(m_font);
        painter.setPen(AcColors::slate600());
        const std::vector<JournalColumn> &columns = m_model.columns();
        // Spans are worked out from the header's current width at each paint, so the labels follow
        // a resize without any stored positions.
        const std::vector<AcColumnSpan> spans = journalColumnSpans(columns, width());
        for (int column = 0; column < int(columns.size()); ++column) {
            const AcColumnSpan &span = spans[std::size_t(column)];
            // The text keeps 8 pixels clear on both sides, and the last pixel row is left to the
            // rule. A span 12 wide would give 12 - 16 = -4, so the width is held at 0.
            const QRectF room(span.left + kJournalHeaderInset, 0, std::max<qreal>(0, span.width - 2 * kJournalHeaderInset), height() - 1);
            const Qt::Alignment across = alignEnd(columns[std::size_t(column)]) ? Qt::AlignRight : Qt::AlignLeft;
            // Capitals come before eliding because they are wider: text cut to fit in lower case
            // could still overflow the room.
            const QString whole = label(columns[std::size_t(column)]).toUpper();
            const QString shown = acElided(m_font, whole, room.width());
            painter.drawText(room, int(across | Qt::AlignVCenter), shown);
            tk::PaintedTextProbe::report(painter, room, whole, shown, tk::PaintedTextProbe::Cut::asked);
        }
    }

private:
    const JournalReportModel &m_model;
    QFont m_font;
};

// The table's ground and its border.
class JournalReportFrame final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), AcColors::surface());
        painter.setPen(AcColors::line());
        // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so without
        // the -1 the right and bottom edges would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// The header keeps a reference to the model, so m_model has to stay declared before m_header in
// the class: members are initialised in declaration order.
JournalReportTable::JournalReportTable(std::function<void(const QString &)> openEntry, QWidget *parent)
    : QWidget(parent), m_openEntry(std::move(openEntry)), m_model(new JournalReportModel(this)), m_sideways(new QScrollArea),
      m_frame(new JournalReportFrame), m_header(new JournalReportHeader(*m_model)), m_body(new QListView)
{
    setObjectName(QStringLiteral("journalReportTable"));
    m_frame->setObjectName(QStringLiteral("journalReportFrame"));
    m_body->setObjectName(QStringLiteral("journalReportRows"));
    m_body->setFrameShape(QFrame::NoFrame);
    // One height for every row: the list places 100,000 rows without asking the delegate of each.
    m_body->setUniformItemSizes(true);
    m_body->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The list never scrolls sideways by itself. The outer area does it for the whole frame, which
    // keeps the header labels over their columns.
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setSelectionMode(QAbstractItemView::NoSelection);
    m_body->setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends move events only while a button is held, and rows would not light
    // under a resting pointer.
    m_body->setMouseTracking(true);
    m_body->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_body->viewport()->setAutoFillBackground(false);
    // The viewport, not the list, receives the mouse events of a scroll view, so the filter sits
    // there.
    m_body->viewport()->installEventFilter(this);
    m_body->setModel(m_model);
    m_delegate = new JournalReportDelegate(*m_model, *m_body);
    // setItemDelegate does not take ownership; this parent is what deletes the delegate.
    m_delegate->setParent(this);
    m_body->setItemDelegate(m_delegate);

    auto *column = new QVBoxLayout(m_frame);
    // The margins keep the header and the rows off the border that the frame paints at its edge.
    column->setContentsMargins(space::ac::kFrameLine, space::ac::kFrameLine, space::ac::kFrameLine, space::ac::kFrameLine);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_body, 1);

    m_sideways->setObjectName(QStringLiteral("journalReportSideways"));
    m_sideways->setFrameShape(QFrame::NoFrame);
    // The frame is stretched to the width on offer but not below its minimum width, and that is
    // when the sideways bar is needed. With a minimum of 900, an area of 1200 gives a frame of
    // 1200 and an area of 700 scrolls over 900.
    m_sideways->setWidgetResizable(true);
    m_sideways->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sideways->setWidget(m_frame);
    acSeeThrough(m_sideways);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_sideways);
}

JournalReportTable::~JournalReportTable() = default;

// The lit row is dropped first because its number belongs to the old report. The width is read
// only after the model has the new report, since it comes from the model's columns, and the header
// is repainted because it has no other signal that they changed.
void JournalReportTable::setReport(std::shared_ptr<const JournalReport> report, Money money)
{
    m_delegate->setHovered(-1);
    m_model->setReport(std::move(report), std::move(money));
    // The plan's least width is worked out once per report, not per paint.
    m_frame->setMinimumWidth(minimumTableWidth());
    m_header->update();
}

int JournalReportTable::minimumTableWidth() const
{
    return journalTableMinimumWidth(m_model->columns());
}

// Takes only the top and height from the list and spans the viewport's full width, so a repaint
// covers the whole row. An invalid index gives an empty rectangle.
QRect JournalReportTable::rowRect(int row) const
{
    const QRect rect = m_body->visualRect(m_model->index(row, 0));
    return rect.isValid() ? QRect(0, rect.top(), m_body->viewport()->width(), rect.height()) : QRect();
}

// Looks up the row at x = 0, so only the height of the pointer matters. Below the last row the
// result is -1.
int JournalReportTable::rowAt(QPoint position) const
{
    const QModelIndex index = m_body->indexAt(QPoint(0, position.y()));
    return index.isValid() ? index.row() : -1;
}

// A row without an entry id counts as no row. Going from row 4 to row 7 repaints those two alone;
// going from row 4 to a row without an entry repaints only row 4. Moves within one row stop at the
// comparison and cost no repaint.
void JournalReportTable::setHovered(int row)
{
    const ReportRow *shown = m_model->rowAt(row);
    const int lit = shown && shown->entryId ? row : -1;
    m_body->viewport()->setCursor(lit >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const int was = m_delegate->hovered();
    if (lit == was)
        return;
    m_delegate->setHovered(lit);
    for (const int changed : {was, lit})
        if (changed >= 0)
            m_body->viewport()->update(rowRect(changed));
}

bool JournalReportTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_body->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        setHovered(rowAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        break;
    // No move event follows once the pointer is outside, so the last row would stay lit without
    // this.
    case QEvent::Leave:
        setHovered(-1);
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const ReportRow *row = m_model->rowAt(rowAt(mouse->position().toPoint()));
        if (mouse->button() == Qt::LeftButton && row && row->entryId && m_openEntry) {
            m_openEntry(QString(*row->entryId)); // a copy: opening may replace the report
            // The release is consumed here, so the list does not go on to handle a click that may
            // already have replaced its rows.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz::accounting
