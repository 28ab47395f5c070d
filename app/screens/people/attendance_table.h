#pragma once
// The attendance desk's table: a heading row 36 high, then a painted list of department bands
// (40 high, a click collapses or opens the band) and employee rows (52 high). The columns
// beside the employee follow the table's width (room for the employee is always kept); a
// flagged employee's row has a red left edge, and an alert mark after the name while the
// alerts column is hidden. A row's button checks the employee in or out and shows a turning ring
// while that request runs, ignoring clicks. A band's chevron turns over 200 ms as it collapses.
#include "components/screen_theme.h"
#include "screens/people/attendance_desk_rules.h"
#include "screens/people/col_def.h"

#include <QListView>

#include <chrono>
#include <functional>
#include <map>
#include <set>

namespace oz {
class ClockTween;
}

namespace oz::people {

class AttendanceItemModel;
class AttendanceSpin;

class AttendanceTable final : public QListView
{
    Q_OBJECT
public:
    static constexpr int kHeadingHeight = 36;
    static constexpr int kBandHeight = 40;
    static constexpr int kRowHeight = 52;
    static constexpr qreal kReserve = 252;
    static constexpr std::chrono::milliseconds kChevronTurn{200};

    struct Actions {
        std::function<void(const QString &department)> toggleDept;
        std::function<void(const EmployeeStatusInfo &status)> checkInOut;
        std::function<void(const EmployeeStatusInfo &status)> open;
    };

    explicit AttendanceTable(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // `pending`: the employee ids whose check-in or check-out runs; `collapsed`: the bands whose
    // chevron points sideways.
    void render(std::vector<AttendanceItem> items, std::set<QString> pending, std::set<QString> collapsed);

    [[nodiscard]] static const std::vector<ColDef> &columns();
    [[nodiscard]] std::vector<ColDef> visibleColumns() const;
    [[nodiscard]] const std::vector<AttendanceItem> &items() const;
    // The employee's button shows its busy mark and ignores clicks.
    [[nodiscard]] bool pending(const QString &employeeId) const;
    // The band's chevron in degrees: 0 open, -90 collapsed, between while it turns.
    [[nodiscard]] qreal chevronTurn(const QString &department) const;
    // The busy rings' turn, in degrees.
    [[nodiscard]] qreal spin() const;
    // The check-in or check-out button of the row at `row`, in viewport coordinates.
    [[nodiscard]] QRect buttonRect(int row) const;
    // What the pointer at `point` (viewport coordinates) explains: the overtime behind "OT", the
    // alerts behind their count; empty elsewhere.
    [[nodiscard]] QString toolTipAt(const QPoint &point) const;

protected:
    bool viewportEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void turnChevron(const QString &department, bool collapsed);

    Actions m_actions;
    ScreenTheme m_theme;
    AttendanceItemModel *m_model;
    QWidget *m_heading;
    AttendanceSpin *m_spin;
    std::map<QString, ClockTween *> m_turns;
};

} // namespace oz::people
