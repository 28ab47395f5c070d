/*
 * Connects the employee model, the row delegate and the heading, and turns pointer events into
 * hover state and row actions. The heading, the delegate and rowLayout all read m_columns, so a
 * change there moves headings, cells and click targets together. viewportEvent sends moves to
 * hoverAt, which records the employee and action under the pointer for the delegate to read on the
 * next paint, and left releases to clickAt, which calls the matching handler.
 */
#include "screens/people/employee_table.h"

#include "screens/people/employee_directory_rules.h"
#include "screens/people/table_heading.h"

#include <QMouseEvent>

namespace oz::people {
namespace {

// The employee column is not among the ColDefs, so its heading is put in front by hand and sorts
// by name. A column without a sortKey gets no sort field.
std::vector<TableHeading::Heading> employeeHeadingsIn(const QRect &row, const std::vector<ColDef> &columns)
{
    const EmployeeRowLayout layout = EmployeeRowLayout::of(row, columns);
    std::vector<TableHeading::Heading> shown{{QStringLiteral("EMPLOYEE"), SortField::name, layout.employee}};
    for (const EmployeeRowLayout::Cell &cell : layout.cells)
        shown.push_back({cell.column.header, cell.column.sortKey ? employeeSortFieldOf(*cell.column.sortKey) : std::nullopt, cell.rect});
    return shown;
}

} // namespace

// The lambdas given to the delegate and the heading capture this and read the members when called,
// so they see later columns and hover changes. The model, delegate and heading are children of the
// table, which deletes them.
EmployeeTable::EmployeeTable(std::function<void(SortField)> sort, EmployeeRowActions actions, ScreenTheme theme, QWidget *parent)
    : PaintedTable(QStringLiteral("employeeTable"), EmployeeRowDelegate::kRowHeight, std::move(theme), parent)
    , m_actions(std::move(actions))
    , m_model(new EmployeeListModel([](const EmployeeWithAttendance &employee) { return employee.id; },
                                    [](const EmployeeWithAttendance &employee) { return employee.name; }, this))
{
    auto *delegate = new EmployeeRowDelegate(
        [this](const EmployeeWithAttendance &employee) {
            // Hover is matched by employee id, not row number, so after a new sort the highlight
            // stays with the same employee until the pointer next moves. An empty m_hovered equals
            // no id.
            const bool hovered = m_hovered == employee.id;
            return EmployeeRowLook{.hovered = hovered, .actionUnderPointer = hovered ? m_hoveredAction : std::nullopt};
        },
        [this] { return m_columns; }, m_theme, this);
    m_heading = new TableHeading([this](const QRect &row) { return employeeHeadingsIn(row, m_columns); },
                                 [sort = std::move(sort)](SortField field) {
                                     if (sort)
                                         sort(field);
                                 },
                                 m_theme, this);
    setHorizontalHeader(m_heading);
    setModel(m_model);
    setItemDelegate(delegate);
    // Without tracking, Qt reports moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    m_columns = colsForWidth(width(), employeeColumns(), kEmployeeTableReserve);
}

// The rows must arrive already sorted; the field and direction are only passed to the heading and
// do not reorder anything here.
void EmployeeTable::render(std::vector<EmployeeWithAttendance> sorted, SortField sortField, bool ascending)
{
    m_heading->setSort(sortField, ascending);
    m_model->setRows(std::move(sorted));
    viewport()->update();
}

std::optional<EmployeeRowLayout> EmployeeTable::rowLayout(int row) const
{
    const std::optional<QRect> band = rowBand(row);
    return band ? std::optional(EmployeeRowLayout::of(*band, m_columns)) : std::nullopt;
}

// Repaints only when the set of columns changes. The employee column's width is not stored, as
// each layout works it out from the row it is given.
void EmployeeTable::widthsChanged()
{
    std::vector<ColDef> columns = colsForWidth(width(), employeeColumns(), kEmployeeTableReserve);
    if (columns == m_columns)
        return;
    m_columns = std::move(columns);
    repaintColumns();
}

bool EmployeeTable::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        hoverAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        // No row lies at this point, so hoverAt gets row -1 and clears the hover, tooltip and
        // cursor.
        hoverAt(QPoint(-1, -1));
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            clickAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            // A left release ends here and does not reach the base class; releases of other
            // buttons do.
            return true;
        }
        break;
    default:
        break;
    }
    return PaintedTable::viewportEvent(event);
}

void EmployeeTable::hoverAt(const QPoint &point)
{
    const int row = indexAt(point).row();
    const EmployeeWithAttendance *employee = m_model->rowAt(row);
    std::optional<QString> hovered = employee ? std::optional(employee->id) : std::nullopt;
    std::optional<EmployeeRowAction> action;
    if (const std::optional<EmployeeRowLayout> layout = employee ? rowLayout(row) : std::nullopt)
        action = layout->actionAt(point);
    // Moves within the same row and action stop here, so they cost no repaint.
    if (hovered == m_hovered && action == m_hoveredAction)
        return;
    m_hovered = std::move(hovered);
    m_hoveredAction = action;
    // Indexed by the value of EmployeeRowAction, so the order has to follow the enum.
    static const std::array<const char *, 3> tips{"Edit", "View details", "Delete"};
    viewport()->setToolTip(action ? QString::fromLatin1(tips.at(std::size_t(*action))) : QString());
    viewport()->setCursor(employee ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

// A click on a row but on none of its buttons, including the gaps between them, counts as view.
// Clicks below the last row do nothing, and an unset handler is skipped.
void EmployeeTable::clickAt(const QPoint &point)
{
    const int row = indexAt(point).row();
    const EmployeeWithAttendance *employee = m_model->rowAt(row);
    if (!employee)
        return;
    const EmployeeWithAttendance tapped = *employee; // the handler may render the table again
    const std::optional<EmployeeRowLayout> layout = rowLayout(row);
    switch (layout ? layout->actionAt(point).value_or(EmployeeRowAction::view) : EmployeeRowAction::view) {
    case EmployeeRowAction::edit:
        if (m_actions.edit)
            m_actions.edit(tapped);
        break;
    case EmployeeRowAction::view:
        if (m_actions.view)
            m_actions.view(tapped);
        break;
    case EmployeeRowAction::remove:
        if (m_actions.remove)
            m_actions.remove(tapped);
        break;
    }
}

} // namespace oz::people
