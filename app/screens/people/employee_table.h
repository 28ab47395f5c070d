#pragma once
// The employees table: the heading row over one painted row per employee, built as rows scroll
// into view. It draws the employees it is given in their order and reports row clicks (view),
// its row actions and sort requests; which employees show and in which order is the page's.
// Its optional columns follow its own width (colsForWidth, keeping 272 for the employee column).
// Rows are kept by employee id.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/employee_with_attendance.h"
#include "screens/people/employee_row_delegate.h"
#include "screens/people/painted_table.h"
#include "screens/people/sort_field.h"

#include <functional>
#include <optional>
#include <vector>

namespace oz::people {

class TableHeading;

using EmployeeListModel = RowListModel<EmployeeWithAttendance, QString>;

struct EmployeeRowActions {
    std::function<void(const EmployeeWithAttendance &)> view;
    std::function<void(const EmployeeWithAttendance &)> edit;
    std::function<void(const EmployeeWithAttendance &)> remove;
};

class EmployeeTable final : public PaintedTable
{
    Q_OBJECT
public:
    EmployeeTable(std::function<void(SortField)> sort, EmployeeRowActions actions, ScreenTheme theme = ScreenTheme::current(),
                  QWidget *parent = nullptr);

    void render(std::vector<EmployeeWithAttendance> sorted, SortField sortField, bool ascending);

    [[nodiscard]] EmployeeListModel *employeeModel() const { return m_model; }
    [[nodiscard]] TableHeading *heading() const { return m_heading; }
    [[nodiscard]] const std::vector<ColDef> &columns() const { return m_columns; }
    // The layout of the row at `row` in the viewport; none when it is not shown.
    [[nodiscard]] std::optional<EmployeeRowLayout> rowLayout(int row) const;

protected:
    void widthsChanged() override;
    bool viewportEvent(QEvent *event) override;

private:
    void hoverAt(const QPoint &point);
    void clickAt(const QPoint &point);

    EmployeeRowActions m_actions;
    EmployeeListModel *m_model;
    TableHeading *m_heading;
    std::vector<ColDef> m_columns;
    std::optional<QString> m_hovered;
    std::optional<EmployeeRowAction> m_hoveredAction;
};

} // namespace oz::people
