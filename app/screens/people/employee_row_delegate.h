#pragma once
// Paints the employees table's rows, 52 high: the avatar in the department's colour, the name
// ("Unnamed" when empty) over the e-mail (the id when empty); the department's dot and label;
// the role ("–" when empty); the status pill; "–" for today and this week, which the record does
// not carry; and the three row actions, faint until the row is hovered. An inactive employee's
// row is drawn at 60 %. The cells follow the table's layout (EmployeeRowLayout).
#include "components/screen_theme.h"
#include "core/models/employee_with_attendance.h"
#include "screens/people/employee_table_layout.h"

#include <QStyledItemDelegate>

#include <functional>

namespace oz::people {

struct EmployeeRowLook {
    bool hovered = false;
    std::optional<EmployeeRowAction> actionUnderPointer;
};

class EmployeeRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 52;
    static constexpr qreal kInactiveOpacity = 0.6;
    static constexpr qreal kRestingActionOpacity = 0.35;

    using LookOf = std::function<EmployeeRowLook(const EmployeeWithAttendance &)>;
    using ColumnsNow = std::function<std::vector<ColDef>()>;

    EmployeeRowDelegate(LookOf lookOf, ColumnsNow columns, ScreenTheme theme, QObject *parent = nullptr);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintCell(QPainter &painter, const EmployeeRowLayout::Cell &cell, const EmployeeWithAttendance &employee) const;

    LookOf m_lookOf;
    ColumnsNow m_columns;
    ScreenTheme m_theme;
};

} // namespace oz::people
