/*
 * Paints a table's headings and reports clicks on those that sort. The headings and their cells
 * come from the m_headings function each time they are needed, so painting, hit testing and the
 * cursor share one layout. A click only calls m_onSort; the arrow and the blue text change when
 * setSort is called.
 */
#include "screens/people/table_heading.h"

#include "core/theme/app_fonts.h"
#include "screens/people/people_tokens.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace oz::people {
namespace {

constexpr qreal kArrowGap = 4;
constexpr int kHeadingCellPadding = 8;

QFont headingFont()
{
    QFont font = AppFonts::ui(11, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

} // namespace

TableHeading::TableHeading(HeadingsIn headings, std::function<void(SortField)> onSort, ScreenTheme theme, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), m_headings(std::move(headings)), m_onSort(std::move(onSort)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("tableHeading"));
    // The header's own section handling is turned off, since cells and clicks are worked out here.
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setStretchLastSection(true);
    setFixedHeight(kHeight);
    setMouseTracking(true);
}

void TableHeading::setSort(SortField field, bool ascending)
{
    if (field == m_field && ascending == m_ascending)
        return;
    m_field = field;
    m_ascending = ascending;
    viewport()->update();
}

std::vector<TableHeading::Heading> TableHeading::headings() const
{
    return m_headings(QRect(0, 0, width(), height()));
}

QSize TableHeading::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), kHeight};
}

void TableHeading::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), t.white());
    painter.fillRect(QRect(0, height() - 1, width(), 1), t.slate200());
    painter.setFont(headingFont());
    const QFontMetricsF metrics(headingFont());
    for (const Heading &heading : headings()) {
        if (heading.text.isEmpty())
            continue;
        // A heading that does not sort holds no field, so it never equals m_field.
        const bool current = heading.sorts == m_field;
        const QRect content = heading.cell.adjusted(kHeadingCellPadding, 0, -kHeadingCellPadding, 0);
        painter.setPen(current ? t.blue() : t.slate400());
        painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(heading.text, Qt::ElideRight, content.width()));
        if (current) {
            // A small filled arrow after the text: up when ascending.
            const qreal x = content.left() + metrics.horizontalAdvance(heading.text) + kArrowGap;
            // In a cell 36 high from 0, the centre is 17 and y is 17.5. The ascending arrow then
            // has its base at 19.5 and its tip at 14.5.
            const qreal y = content.center().y() + 0.5;
            const qreal half = 3;
            QPolygonF arrow;
            if (m_ascending)
                arrow << QPointF(x, y + half / 1.5) << QPointF(x + 2 * half, y + half / 1.5) << QPointF(x + half, y - half);
            else
                arrow << QPointF(x, y - half / 1.5) << QPointF(x + 2 * half, y - half / 1.5) << QPointF(x + half, y + half);
            painter.setPen(Qt::NoPen);
            painter.setBrush(t.blue());
            painter.drawPolygon(arrow);
        }
        // right() is the cell's last pixel column, so the divider lies inside the cell: at x 99
        // for a cell 100 wide from 0.
        painter.fillRect(QRect(heading.cell.right(), heading.cell.top(), 1, heading.cell.height()), t.colDivider());
    }
}

// None means either that no cell is under the point or that the heading there does not sort.
std::optional<SortField> TableHeading::sortAt(const QPoint &point) const
{
    for (const Heading &heading : headings()) {
        if (heading.cell.contains(point))
            return heading.sorts;
    }
    return std::nullopt;
}

void TableHeading::mousePressEvent(QMouseEvent *event)
{
    // The base class is not called, so a press cannot start its section resizing.
    event->accept();
}

void TableHeading::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Only the field is handed on; the direction is left to whoever calls setSort.
    if (const std::optional<SortField> field = sortAt(event->position().toPoint()); field && m_onSort)
        m_onSort(*field);
}

void TableHeading::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void TableHeading::mouseMoveEvent(QMouseEvent *event)
{
    viewport()->setCursor(sortAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    event->accept();
}

} // namespace oz::people
