#pragma once
// One employee's record in a dialog of three tabs: "Overview" (personal details and employment
// terms), "Attendance" and "Compensation". It shows the record it is given and changes nothing.
// The attendance and pay figures the record does not carry yet (the shift status, overtime,
// recent shifts, the amount due) lie under a "Coming Soon" veil, so nobody reads them as this
// employee's; the counts the record lacks read "–".
#include "components/screen_theme.h"
#include "core/models/employee_with_attendance.h"

#include <toolkit/async/future.h>

#include <QWidget>

#include <any>

class QAbstractButton;
class QStackedWidget;

namespace oz::people {

class EmployeeDetailsModal final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 720;
    static constexpr int kMaxHeight = 620;

    explicit EmployeeDetailsModal(EmployeeWithAttendance employee, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Shows the dialog over `context`'s navigator; it closes with no result.
    static tk::Future<std::any> open(QWidget *context, EmployeeWithAttendance employee, ScreenTheme theme = ScreenTheme::current());

    [[nodiscard]] const EmployeeWithAttendance &employee() const { return m_employee; }
    void showTab(int index);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildOverviewTab();
    QWidget *buildAttendanceTab();
    QWidget *buildCompensationTab();
    void close();

    EmployeeWithAttendance m_employee;
    ScreenTheme m_theme;
    std::vector<QAbstractButton *> m_tabs;
    QStackedWidget *m_pages;
};

} // namespace oz::people
