/*
 * Shows tasks as a sectioned table in which a row exists for a position before its task is loaded.
 * Render stores the inputs and cache, builds the items from the counts, and gives the model the
 * items and the delegate the inputs. The delegate paints a position from the cached task or as a
 * grey shimmer, noting the page it lacks; after the frame the table asks for the noted pages, and
 * their tasks appear when a later render brings a fuller cache. The view turns pointer events into
 * folds, cell menus, tooltips and task selection, and it finds cells from the same column widths
 * the delegate paints with.
 */
#include "screens/tasks/task_table.h"

#include "components/plain_label.h"
#include "components/slim_scroll_area.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/dropdown_cell_menu.h"
#include "screens/task_panel/dropdown_cell_painter.h"
#include "screens/tasks/position_pages.h"
#include "screens/tasks/section_chevrons.h"
#include "screens/tasks/task_list_icons.h"
#include "screens/tasks/task_row_texts.h"
#include "screens/tasks/task_table_header.h"
#include "screens/tasks/task_table_model.h"

#include <toolkit/async/clock.h>

#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedLayout>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kChevronTurnMs = 200;
constexpr int kEmptyTile = 56;

// Sums the widths of the slots that are not columns too, since they also take up room in the row.
double totalWidth(const BuiltColumns &columns)
{
    double sum = 0;
    for (double width : columns.widths)
        sum += width;
    return sum;
}

} // namespace

// Paints every row from its item and the model's cache; remembers the positions it painted
// without their task, for the table to ask for after the frame.
class TaskTable::Delegate final : public QStyledItemDelegate
{
public:
    Delegate(ScreenTheme theme, QObject *parent) : QStyledItemDelegate(parent), m_theme(std::move(theme)) {}

    // The delegate's own copy, replaced by TaskTable::render; painting reads the columns,
    // projects, mode and selection from here.
    TaskBodyInputs inputs;
    // A row number kept by View::setHovered, -1 when the pointer is on no row.
    int hoveredRow = -1;
    // Filled while painting, which is const, hence mutable; TaskTable::askForPagesInView empties
    // it.
    mutable PositionPages unloadedPages;
    // Not owned. It must be set before the first header is painted, as paintHeader uses it without
    // a check.
    const SectionChevrons *chevrons = nullptr;

    // The task name cell's parts: the elided name, and after it the message indicator, empty
    // without messages.
    struct NameLayout {
        QString name;
        QRectF nameBox;
        QRectF indicator;
    };
    // Shared by paintName and the tooltip's hit test, so the area that answers the pointer is the
    // one where the indicator is drawn.
    [[nodiscard]] static NameLayout layoutName(const QRectF &box, const Task &task)
    {
        const QFont font = nameFont(task);
        // A bubble 12 wide, a gap of 3 and the digits. With digits 13 wide the indicator takes 28,
        // and the name's box gives up 34, the extra 6 being the gap between name and indicator.
        const qreal indicatorWidth =
            task.messageCount > 0 ? 12 + 3 + QFontMetricsF(messageCountFont()).horizontalAdvance(QString::number(task.messageCount)) : 0;
        const QRectF nameBox = box.adjusted(0, 0, indicatorWidth > 0 ? -(6 + indicatorWidth) : 0, 0);
        NameLayout layout{.name = QFontMetrics(font).elidedText(task.name, Qt::ElideRight, int(nameBox.width())), .nameBox = nameBox};
        // Placed after the elided text, not at the cell's right edge: a name 80 wide puts the
        // indicator 86 from the left.
        if (indicatorWidth > 0)
            layout.indicator = QRectF(box.left() + QFontMetricsF(font).horizontalAdvance(layout.name) + 6, box.top(), indicatorWidth, box.height());
        return layout;
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {int(totalWidth(inputs.columns)), kRowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The cast is unchecked, so this delegate can serve only a view whose model is a
        // TaskTableModel.
        const auto *model = static_cast<const TaskTableModel *>(index.model());
        const TaskTableItem *item = model->rowAt(index.row());
        if (!item)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The row covers the view's width even when the columns are narrower, so the background
        // reaches the right edge; when they are wider, it covers them in full.
        const QRect row(option.rect.left(), option.rect.top(), std::max(option.rect.width(), int(totalWidth(inputs.columns))), kRowHeight);
        switch (item->kind) {
        case TaskTableItem::Kind::header:
            paintHeader(*painter, row, *item);
            break;
        case TaskTableItem::Kind::divider:
            paintDivider(*painter, row);
            break;
        // The task is looked up at paint time, so the same item turns from shimmer into a task
        // once the cache holds it, without new items.
        case TaskTableItem::Kind::position:
            if (const TaskRow task = model->taskAt(*item))
                paintTask(*painter, row, *task, index.row() == hoveredRow, sectionEmphasis(item->stage, inputs.productionMode) == SectionEmphasis::muted);
            else
                paintShimmer(*painter, row, *item);
            break;
        }
        painter->restore();
    }

private:
    // The section's emphasis chooses among three looks: production, muted and the normal one. It
    // sets the colours, the font and the chevron's size, and the size in turn moves the title:
    // with 18 the chevron is centred at 25 and the title starts at 42, with 16 they are at 24 and
    // 40.
    void paintHeader(QPainter &painter, const QRect &row, const TaskTableItem &item) const
    {
        const SectionEmphasis emphasis = sectionEmphasis(item.stage, inputs.productionMode);
        const bool production = emphasis == SectionEmphasis::production, muted = emphasis == SectionEmphasis::muted;
        painter.fillRect(row, m_theme(production ? 0xFFEFF6FF : muted ? 0xFFF8FAFC : 0xFFF1F5F9));
        if (production)
            painter.fillRect(QRectF(row.left(), row.top(), 2.75, row.height()), m_theme(0xFF2563EB));
        // The chevron: down while open, right while folded.
        const qreal size = muted ? 16 : 18;
        const QPointF centre(row.left() + 16 + size / 2, row.center().y() + 0.5);
        // The angle comes from SectionChevrons, which is given the item's expanded state along
        // with the stage, so a turn in progress shows here frame by frame.
        SectionChevrons::paint(painter, centre, size, chevrons->angle(item.stage, item.expanded), m_theme(muted ? 0xFF94A3B8 : 0xFF64748B));
        QFont title = AppFonts::ui(muted ? 12 : 13, production ? 800 : 700);
        painter.setFont(title);
        painter.setPen(m_theme(production ? 0xFF1D4ED8 : muted ? 0xFF94A3B8 : 0xFF1E293B));
        const QString text = TaskStatusExt::displayName(item.stage);
        const qreal left = row.left() + 16 + size + 8;
        const qreal textWidth = QFontMetricsF(title).horizontalAdvance(text);
        painter.drawText(QRectF(left, row.top(), textWidth + 1, row.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
        const QFont countFont = AppFonts::ui(11, 700);
        const QString count = QString::number(item.count);
        // Leaves 7 on either side of the digits. The pill is 18 high with a radius of 9, so its
        // ends are half circles.
        const qreal pillWidth = QFontMetricsF(countFont).horizontalAdvance(count) + 14;
        const QRectF pill(left + textWidth + 8, row.center().y() - 9, pillWidth, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(production ? 0xFFDBEAFE : muted ? 0xFFF1F5F9 : 0xFFE2E8F0));
        painter.drawRoundedRect(pill, 9, 9);
        painter.setFont(countFont);
        painter.setPen(m_theme(production ? 0xFF1D4ED8 : muted ? 0xFF94A3B8 : 0xFF475569));
        painter.drawText(pill, Qt::AlignCenter, count);
        if (production) {
            // The bolt of the production stages.
            const QPointF at(pill.right() + 8, row.center().y());
            // The points are offsets from `at`, which lies 8 right of the pill at mid height; the
            // shape is 7 wide and reaches 7 up and 7 down. The pen is still the count's, the same
            // colour as the fill.
            QPainterPath bolt;
            bolt.moveTo(at + QPointF(4, -7));
            bolt.lineTo(at + QPointF(0, 1));
            bolt.lineTo(at + QPointF(3.5, 1));
            bolt.lineTo(at + QPointF(2, 7));
            bolt.lineTo(at + QPointF(7, -1));
            bolt.lineTo(at + QPointF(3.5, -1));
            bolt.closeSubpath();
            painter.setBrush(m_theme(0xFF1D4ED8));
            painter.drawPath(bolt);
        }
    }

    // The label takes its text width plus 24, and the two lines share what is left inside margins
    // of 16. For a row 1000 wide at x 0 and a text 76 wide, the label's box is 100 and a line
    // (1000 - 32 - 100) / 2 = 434: the left line runs from 16 to 450 and the label from 450 to
    // 550.
    void paintDivider(QPainter &painter, const QRect &row) const
    {
        painter.fillRect(row, m_theme(0xFFF8FAFC));
        QFont font = AppFonts::ui(10.5, 700);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        painter.setFont(font);
        const QString label = QString::fromLatin1(kOtherStagesLabel);
        const qreal labelWidth = QFontMetricsF(font).horizontalAdvance(label) + 24;
        const qreal line = (row.width() - 32 - labelWidth) / 2;
        const qreal y = row.center().y() + 0.5;
        painter.fillRect(QRectF(row.left() + 16, y, line, 1), m_theme(colours::kBorder));
        painter.fillRect(QRectF(row.right() - 16 - line, y, line, 1), m_theme(colours::kBorder));
        painter.setPen(m_theme(0xFF94A3B8));
        painter.drawText(QRectF(row.left() + 16 + line, row.top(), labelWidth, row.height()), Qt::AlignCenter, label);
    }

    // Draws one grey bar in the place of a column's text, with the same column lines as a loaded
    // row, so the grid does not shift when the task arrives.
    void paintShimmer(QPainter &painter, const QRect &row, const TaskTableItem &item) const
    {
        painter.fillRect(QRectF(row.left(), row.bottom(), row.width(), 1), m_theme(0xFFF1F5F9));
        forEachColumn(row, [&](const QRectF &cell, const QString &) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurfaceMuted));
            painter.drawRoundedRect(QRectF(cell.left() + 8, cell.center().y() - 6, std::max(0.0, cell.width() - 16), 12), 4, 4);
            painter.fillRect(QRectF(cell.right() - 1, cell.top(), 1, cell.height()), m_theme(0xFFEDF0F3));
        });
        // The integer division rounds the index down to its page's first position, so rows of one
        // page note the same value. Were kTaskPage 50, index 137 would note 100.
        unloadedPages.emplace(item.stage, item.index / kTaskPage * kTaskPage);
    }

    void paintTask(QPainter &painter, const QRect &row, const Task &task, bool hovered, bool muted) const
    {
        const bool completed = task.status() == TaskStatus::completed;
        const bool cancelled = task.billingStatus == BillingStatus::cancelled;
        const bool dimmed = completed || muted || cancelled;
        const bool selected = inputs.selectedTaskId == task.id();
        // The order of the tests is the order of precedence: completed, selected, hovered, muted.
        // A completed row stays green even when selected, and hovering only deepens its green.
        const QRgb background = completed ? (hovered ? 0xFFDCFCE7 : 0xFFF0FDF4)
                                : selected ? 0xFFEFF6FF
                                : hovered  ? 0xFFFAFAFB
                                : muted    ? 0xFFF8FAFC
                                           : colours::kSurface;
        painter.fillRect(row, m_theme(background));
        // The hover outline is for rows that are neither completed nor selected; the others keep
        // the plain line at the bottom. The lower stroke starts from bottom() + 1 because
        // QRect::bottom() is the last pixel line, not the edge.
        if (hovered && !completed && !selected) {
            painter.fillRect(QRectF(row.left(), row.top(), row.width(), 0.85), m_theme(0xFFBDC5CF));
            painter.fillRect(QRectF(row.left(), row.bottom() + 1 - 0.85, row.width(), 0.85), m_theme(0xFFBDC5CF));
        } else {
            painter.fillRect(QRectF(row.left(), row.bottom(), row.width(), 1), m_theme(0xFFF1F5F9));
        }
        if (completed)
            painter.fillRect(QRectF(row.left(), row.top(), 2.75, row.height()), m_theme(0xFF1FDC81));
        // The texts' colour: green when done, else faded when muted or cancelled.
        const auto ink = [&](QRgb own) {
            if (completed) {
                QColor green = m_theme(0xFF166534);
                green.setAlphaF(0.55);
                return green;
            }
            QColor colour = m_theme(own);
            if (muted || cancelled)
                colour.setAlphaF(0.6);
            return colour;
        };
        // Saving and restoring around a cell keeps its opacity and pen from reaching the column
        // line drawn after it or the next cell.
        forEachColumn(row, [&](const QRectF &cell, const QString &id) {
            painter.save();
            // This multiplies with the alpha already in the ink: a completed task's text ends at
            // 0.6 x 0.55 = 0.33, a muted one's at 0.88 x 0.6 = 0.528. A task that is only
            // cancelled keeps an opacity of 1 here and fades through the ink alone.
            painter.setOpacity(completed ? 0.6 : muted ? 0.88 : 1.0);
            const bool pillCell = id == QLatin1String("priority") || id == QLatin1String("billing");
            // The inset of 8 is repeated in showMessagesTooltip; change both together, or the
            // tooltip's area drifts off the indicator.
            const QRectF content = pillCell ? cell : cell.adjusted(8, 0, -8, 0);
            // An id that no branch names leaves its cell empty but for the column line. A
            // cancelled task's billing pill is never passed as dimmed, even in a completed or
            // muted row, while its priority pill is.
            if (id == QLatin1String("task"))
                paintName(painter, content, task, ink(0xFF1E293B), completed);
            else if (id == QLatin1String("date"))
                paintText(painter, content, createdCellText(task, tk::Clock::current().now().date()), AppFonts::ui(12.5, 400), ink(0xFF64748B));
            else if (id == QLatin1String("project"))
                paintProject(painter, content, task, ink(0xFF64748B), completed);
            else if (id == QLatin1String("ref"))
                paintRef(painter, content, refCellText(task.printSpecs), ink(0xFF334155));
            else if (id == QLatin1String("size"))
                paintText(painter, content, sizeCellText(task.printSpecs), AppFonts::ui(12.5, 400), ink(0xFF64748B));
            else if (id == QLatin1String("qty"))
                paintText(painter, content, quantityCellText(task.printSpecs), AppFonts::ui(12.5, 600), ink(0xFF64748B));
            else if (id == QLatin1String("priority"))
                paintDropdownCell(painter, content, {.pill = cellPill(task.priority, m_theme), .hovered = hovered, .dimmed = dimmed});
            else if (id == QLatin1String("billing"))
                paintDropdownCell(painter, content, {.pill = cellPill(task.billingStatus, m_theme), .hovered = hovered, .dimmed = dimmed && !cancelled});
            painter.restore();
            painter.fillRect(QRectF(cell.right() - 1, cell.top(), 1, cell.height()), m_theme(0xFFEDF0F3));
        });
    }

    void paintText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font, const QColor &ink) const
    {
        painter.setFont(font);
        // Empty text draws the dash in its own pale colour, whatever ink was passed; the cell's
        // opacity still applies.
        if (text.isEmpty()) {
            painter.setPen(m_theme(0xFFCBD5E1));
            painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, kCellDash);
            return;
        }
        painter.setPen(ink);
        painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(font).elidedText(text, Qt::ElideRight, int(box.width())));
    }

    // Measuring and drawing must use the same font, or the elided name and the indicator's place
    // would not match.
    static QFont nameFont(const Task &task)
    {
        QFont font = AppFonts::ui(13, 600);
        font.setStrikeOut(task.billingStatus == BillingStatus::cancelled);
        return font;
    }
    static QFont messageCountFont() { return AppFonts::ui(10.5, 600); }

    void paintName(QPainter &painter, const QRectF &box, const Task &task, const QColor &ink, bool completed) const
    {
        const NameLayout layout = layoutName(box, task);
        painter.setFont(nameFont(task));
        painter.setPen(ink);
        painter.drawText(layout.nameBox, Qt::AlignVCenter | Qt::AlignLeft, layout.name);
        // The rectangle stays empty when the task has no messages.
        if (layout.indicator.isEmpty())
            return;
        painter.save();
        // Multiplies with the cell's opacity, so a completed task's indicator ends at 0.6 x 0.6 =
        // 0.36.
        painter.setOpacity(painter.opacity() * (completed ? 0.6 : 1.0));
        painter.setPen(QPen(m_theme(0xFF94A3B8), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(layout.indicator.left(), layout.indicator.center().y() - 5, 12, 9), 3, 3);
        painter.setFont(messageCountFont());
        // The 15 is the bubble's 12 and the gap of 3 that layoutName counted in the width.
        painter.drawText(layout.indicator.adjusted(15, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::number(task.messageCount));
        painter.restore();
    }

    void paintProject(QPainter &painter, const QRectF &box, const Task &task, const QColor &ink, bool completed) const
    {
        const ProjectRow project = inputs.projects.find(task.projectId);
        // A project id that the inputs' projects do not hold shows as the dash, without a dot.
        if (!project) {
            paintText(painter, box, QString(), AppFonts::ui(12.5, 400), ink);
            return;
        }
        QColor dot = completed ? m_theme(0xFF1FDC81) : toQColor(project->color);
        if (completed)
            dot.setAlphaF(0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        // The dot is 7 wide; the name starts at 13, which leaves a gap of 6.
        painter.drawEllipse(QRectF(box.left(), box.center().y() - 3.5, 7, 7));
        paintText(painter, box.adjusted(13, 0, 0, 0), project->name, AppFonts::ui(12.5, 400), ink);
    }

    void paintRef(QPainter &painter, const QRectF &box, const RefCellText &ref, const QColor &ink) const
    {
        QFont mono = AppFonts::ui(11, 600);
        mono.setStyleHint(QFont::Monospace);
        mono.setFamily(QStringLiteral("monospace"));
        // With no first reference but differing others, the cell still goes on below and reads as
        // a dash followed by " & 1 other".
        if (ref.first.isEmpty() && ref.others.isEmpty()) {
            paintText(painter, box, QString(), mono, ink);
            return;
        }
        const QString first = ref.first.isEmpty() ? kCellDash : ref.first;
        // Room kept to the right of the reference: the width of the "others" text, or 26 for a
        // badge, its gap of 6 and width of 20. In a box 100 wide with a badge, the reference is
        // elided to 74, so it is the reference that gives way, not the tail.
        const qreal tail = !ref.others.isEmpty() ? QFontMetricsF(AppFonts::ui(11, 500)).horizontalAdvance(ref.others) : ref.badge ? 26 : 0;
        const QString shown = QFontMetrics(mono).elidedText(first, Qt::ElideRight, int(std::max(0.0, box.width() - tail)));
        painter.setFont(mono);
        painter.setPen(ref.first.isEmpty() ? m_theme(0xFFCBD5E1) : ink);
        painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, shown);
        // Measured from the elided text, so the tail follows what was really drawn.
        const qreal after = box.left() + QFontMetricsF(mono).horizontalAdvance(shown);
        if (!ref.others.isEmpty()) {
            painter.setFont(AppFonts::ui(11, 500));
            painter.setPen(m_theme(0xFF94A3B8));
            painter.drawText(QRectF(after, box.top(), tail + 1, box.height()), Qt::AlignVCenter | Qt::AlignLeft, ref.others);
        } else if (ref.badge) {
            const QRectF badge(after + 6, box.center().y() - 8, 20, 16);
            QColor fill = m_theme(0xFF2563EB);
            fill.setAlphaF(0.12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(badge, 4, 4);
            painter.setFont(AppFonts::ui(10, 700));
            painter.setPen(m_theme(0xFF2563EB));
            painter.drawText(badge, Qt::AlignCenter, QString::number(ref.badge));
        }
    }

    // Calls `paint` with the rectangle and id of a slot that is a column with an id. The other
    // slots are skipped but still move x on: with widths 200, 40 and 120, the middle one no
    // column, the cells start at 0 and 240. `widths` and `slotList` run in parallel, one entry a
    // slot.
    template<typename Paint>
    void forEachColumn(const QRect &row, Paint &&paint) const
    {
        qreal x = row.left();
        const BuiltColumns &columns = inputs.columns;
        for (std::size_t i = 0; i < columns.widths.size(); ++i) {
            const ColumnSlot &slot = columns.slotList[i];
            if (slot.type == SlotType::column && slot.columnId)
                paint(QRectF(x, row.top(), columns.widths[i], row.height()), *slot.columnId);
            x += columns.widths[i];
        }
    }

    ScreenTheme m_theme;
};

// The list view: the pointer's row, a click that opens a task or folds a section, and the pages
// asked for once a frame is drawn.
class TaskTable::View final : public QListView
{
public:
    explicit View(TaskTable *table) : m_table(table)
    {
        setFrameShape(QFrame::NoFrame);
        seeThroughScrollArea(this);
        // Without tracking, move events come only while a button is held, and the hovered row
        // would not follow the pointer.
        setMouseTracking(true);
        setSelectionMode(QAbstractItemView::NoSelection);
        // Rows share one height, so the view can measure a single row instead of thousands of
        // positions.
        setUniformItemSizes(true);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // In this mode the scroll bar's value is in pixels, which is what the header's offset is
        // fed with.
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }

protected:
    bool viewportEvent(QEvent *event) override
    {
        // Tooltip events arrive at the viewport. Away from an indicator the event goes on to the
        // base class.
        if (event->type() == QEvent::ToolTip && showMessagesTooltip(*static_cast<QHelpEvent *>(event)))
            return true;
        return QListView::viewportEvent(event);
    }
    // The request waits for the event loop because it can render the table again, which must not
    // happen in the middle of a paint. With the table as the timer's context, the call is dropped
    // if the table is destroyed first.
    void paintEvent(QPaintEvent *event) override
    {
        QListView::paintEvent(event);
        // After the frame: the rows drawn without their task ask for their pages.
        QTimer::singleShot(0, m_table, [table = m_table] { table->askForPagesInView(); });
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        QListView::mouseMoveEvent(event);
        // Off the rows indexAt gives an invalid index whose row is -1, the same value that means
        // no hovered row.
        setHovered(indexAt(event->position().toPoint()).row());
    }
    void leaveEvent(QEvent *event) override
    {
        QListView::leaveEvent(event);
        setHovered(-1);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QListView::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton)
            return;
        const QModelIndex index = indexAt(event->position().toPoint());
        const TaskTableItem *item = m_table->m_model->rowAt(index.row());
        if (!item)
            return;
        // The pointer's x is turned into a position within the row by adding the scroll offset.
        // The limit of 42 is where the title of an 18 wide chevron starts: scrolled by 30, a
        // release at x 10 counts as 40 and folds.
        if (item->kind == TaskTableItem::Kind::header) {
            // Only the chevron folds.
            if (event->position().x() + horizontalOffset() < 16 + 18 + 8)
                m_table->toggleSection(item->stage);
            return;
        }
        // Neither the divider nor a position still shown as shimmer has a task to open.
        const TaskRow task = m_table->m_model->taskAt(*item);
        if (!task)
            return;
        // The priority and billing cells open their menus; the rest of the row opens the task.
        const QRect cell = cellAt(index, event->position().toPoint());
        // cellAt has just set m_cellId for this point, so the comparisons below must come after
        // that call.
        const TaskBodyInputs &inputs = m_table->m_inputs;
        if (m_cellId == QLatin1String("priority")) {
            // The callback holds its own copies of the save function and the task, so a render
            // while the menu is open does not change which task the choice is saved for.
            openCellMenu(viewport(), cell, task->priority, [save = inputs.savePriority, task](TaskPriority chosen) {
                if (save)
                    save(task, chosen);
            });
            return;
        }
        if (m_cellId == QLatin1String("billing")) {
            openCellMenu(viewport(), cell, task->billingStatus, [save = inputs.saveBilling, task](BillingStatus chosen) {
                if (save)
                    save(task, chosen);
            });
            return;
        }
        // Through a copy: the selection renders the table again, which replaces its inputs.
        if (const auto select = inputs.onTaskSelected)
            select(task->id(), task->projectId);
    }

private:
    // Over a task name's message indicator: how many messages the task has.
    bool showMessagesTooltip(const QHelpEvent &help)
    {
        const QModelIndex index = indexAt(help.pos());
        const TaskTableItem *item = m_table->m_model->rowAt(index.row());
        const TaskRow task = item ? m_table->m_model->taskAt(*item) : TaskRow();
        if (!task)
            return false;
        const QRect cell = cellAt(index, help.pos());
        // The column is checked first, since layoutName only makes sense for the task cell's
        // rectangle. Both that rectangle and the pointer are in viewport coordinates.
        if (m_cellId != QLatin1String("task") || !Delegate::layoutName(QRectF(cell).adjusted(8, 0, -8, 0), *task).indicator.contains(help.pos()))
            return false;
        // The cell given as the last argument makes the tooltip hide once the pointer leaves it.
        QToolTip::showText(help.globalPos(), messagesTooltip(task->messageCount), viewport(), cell);
        return true;
    }

    // The rectangle of the column under `point` in the row of `index`, its id in m_cellId.
    QRect cellAt(const QModelIndex &index, const QPoint &point)
    {
        // visualRect already includes scrolling: scrolled by 50, the row starts at -50, and with
        // widths 200 and 40 the second slot covers 150 up to, but not including, 190.
        const QRect row = visualRect(index);
        const BuiltColumns &columns = m_table->m_inputs.columns;
        qreal x = row.left();
        // Cleared first, so a point past the last slot, or on a slot that is not a column, does
        // not keep the id of an earlier event.
        m_cellId.clear();
        for (std::size_t i = 0; i < columns.widths.size(); ++i) {
            const qreal width = columns.widths[i];
            if (point.x() >= x && point.x() < x + width) {
                if (columns.slotList[i].type == SlotType::column && columns.slotList[i].columnId)
                    m_cellId = *columns.slotList[i].columnId;
                return QRectF(x, row.top(), width, row.height()).toAlignedRect();
            }
            x += width;
        }
        return {};
    }

    // Repaints just the row left and the row entered, and nothing while the pointer moves within
    // one row.
    void setHovered(int row)
    {
        Delegate *delegate = m_table->m_delegate;
        if (row == delegate->hoveredRow)
            return;
        const int was = delegate->hoveredRow;
        delegate->hoveredRow = row;
        if (was >= 0)
            update(m_table->m_model->index(was));
        if (row >= 0)
            update(m_table->m_model->index(row));
    }

    TaskTable *m_table;
    QString m_cellId;
};

// The header, the table page and the empty page are made without a parent; the layouts set up
// below take them into this widget.
TaskTable::TaskTable(ScreenTheme theme, QWidget *parent)
    : TaskModeBody(parent), m_theme(std::move(theme)), m_cache(FilteredTaskCacheState::initial()), m_model(new TaskTableModel(this)),
      m_delegate(new Delegate(m_theme, this)), m_view(new View(this)), m_header(new TaskTableHeader(m_theme)), m_table(new QWidget),
      m_empty(new QWidget), m_stack(new QStackedLayout)
{
    setObjectName(QStringLiteral("taskTable"));
    m_view->setObjectName(QStringLiteral("taskTableRows"));
    // The row is looked up at each call rather than kept, because folding a section moves the
    // headers below it. A stage without a header has nothing to repaint.
    m_chevrons = new SectionChevrons(kChevronTurnMs, [this](TaskStatus stage) {
        if (const auto row = m_model->rowOf(taskTableItemKey({.kind = TaskTableItem::Kind::header, .stage = stage})))
            m_view->update(m_model->index(*row));
    }, this);
    m_delegate->chevrons = m_chevrons;
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    // The header stands outside the scrolling view, so it has to be told the offset to stay above
    // its columns.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_header, &TaskTableHeader::setOffset);
    auto *table = new QVBoxLayout(m_table);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(0);
    table->addWidget(m_header);
    table->addWidget(m_view, 1);

    m_empty->setObjectName(QStringLiteral("taskTableEmpty"));
    auto *empty = new QVBoxLayout(m_empty);
    empty->setSpacing(space::k8);
    empty->addStretch(1);
    // The icon's side is the tile's 56 less a margin on both sides.
    auto *tile = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k14, .icon = taskListIcons::kClipboard,
                                 .iconColour = 0xFF94A3B8, .iconSide = kEmptyTile - 2 * space::k14},
                                m_theme);
    tile->setFixedSize(kEmptyTile, kEmptyTile);
    empty->addWidget(tile, 0, Qt::AlignHCenter);
    empty->addSpacing(space::k4);
    empty->addWidget(plainLabel(QStringLiteral("taskTableEmptyTitle"), QStringLiteral("No tasks yet"), AppFonts::ui(15, 700), m_theme, colours::kInk),
                     0, Qt::AlignHCenter);
    empty->addWidget(plainLabel(QStringLiteral("taskTableEmptySubtitle"), QStringLiteral("Tasks you create will appear here"), AppFonts::ui(13, 400),
                                m_theme, colours::kInkMuted),
                     0, Qt::AlignHCenter);
    empty->addStretch(1);

    // The first widget added is the current one, so the table page stands until a render decides
    // between the two.
    m_stack->addWidget(m_table);
    m_stack->addWidget(m_empty);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_stack);
}

TaskTable::~TaskTable() = default;

void TaskTable::render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache)
{
    // Each mode starts from its own folds.
    if (inputs.productionMode != m_inputs.productionMode)
        m_toggled.clear();
    // The items come from the counts alone: a task's change that leaves them repaints its rows
    // without laying out thousands of positions again.
    const bool sameItems =
        cache.totalCounts == m_cache.totalCounts && inputs.projectId == m_inputs.projectId && inputs.productionMode == m_inputs.productionMode;
    // The comparisons above need the previous inputs and cache, so both are replaced only now. A
    // change of mode also makes sameItems false, so the cleared folds always reach renderItems.
    m_inputs = inputs;
    m_cache = cache;
    m_delegate->inputs = inputs;
    m_header->render({.columns = inputs.columns, .compact = inputs.compact, .onResize = inputs.onResizeColumn, .onResizeEnd = inputs.onResizeEnd});
    if (sameItems) {
        // The repaint is requested as well because the selection and the projects reach the rows
        // through the delegate's inputs, not through the model.
        m_model->setCache(m_cache);
        m_view->viewport()->update();
    } else {
        renderItems();
    }
}

void TaskTable::toggleSection(TaskStatus stage)
{
    // erase returns 0 when the stage was not in the set, and then it is added, so a second toggle
    // undoes the first. The set holds the stages that differ from how the mode starts.
    if (!m_toggled.erase(stage))
        m_toggled.insert(stage);
    renderItems();
    // Comes after renderItems because turnChevron reads the new expanded state from the rebuilt
    // header item.
    turnChevron(stage);
}

void TaskTable::turnChevron(TaskStatus stage)
{
    // The stage may have no header among the present rows; then there is no chevron to turn.
    if (const auto header = m_model->rowOf(taskTableItemKey({.kind = TaskTableItem::Kind::header, .stage = stage})))
        m_chevrons->turn(stage, m_model->rowAt(*header)->expanded);
}

void TaskTable::renderItems()
{
    // Works from the stored inputs, cache and folds, so that render and toggleSection share it;
    // render must have stored its arguments first.
    TaskTableItems built = taskTableItems(*m_cache.totalCounts, m_inputs.projectId, m_inputs.productionMode, m_toggled);
    // The total is read before the items are moved into the model. With nothing to list, the empty
    // page takes the place of the header and rows alike.
    m_stack->setCurrentWidget(built.total == 0 ? m_empty : m_table);
    m_model->render(std::move(built.items), m_cache);
    m_view->viewport()->update();
}

void TaskTable::askForPagesInView()
{
    PositionPages pages;
    // The swap leaves the delegate with an empty set before any request is made, so rows painted
    // as a result of an answer start a new one. A page still missing at the next frame is noted
    // again by its shimmer.
    pages.swap(m_delegate->unloadedPages);
    // Through a copy: a lane already loaded answers at once, and that renders the table again.
    const auto loadPage = m_inputs.loadPage;
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    oz::askForPagesInView(*m_view, *m_model, pages, loadPage);
}

} // namespace oz
