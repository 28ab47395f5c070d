#pragma once
// The attendance desk: every employee's attendance today from the attendance holder, grouped by
// department, searched and filtered by status and department, with a one-click check-in or
// check-out per row. The page polls the full list (at once, then every 15 seconds) from the
// turn after it opens until it goes; the statuses stay in the holder. Until a first load has
// succeeded it shows loading or the failure; after that the last list stays through failed polls.
// It keeps only its filters and which department bands are collapsed.
#include "components/screen_theme.h"
#include "providers/attendance_provider.h"
#include "screens/people/attendance_details_panel.h"
#include "screens/people/directory_page.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QPointer>

#include <set>

class QComboBox;

namespace oz::people {


class AttendanceHeader;

class ReceptionistDashboard final : public DirectoryPage
{
    Q_OBJECT
public:
    explicit ReceptionistDashboard(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~ReceptionistDashboard() override;

    [[nodiscard]] const StatusFilter &filter() const { return m_filter; }
    [[nodiscard]] const std::set<QString> &collapsed() const { return m_collapsed; }
    [[nodiscard]] QComboBox *departmentPicker() const { return m_departments; }
    void setDepartment(const QString &key);
    void toggleDept(const QString &name);
    // Opens the employee's details over the desk; they follow that id's record while open.
    void showEmployeeDetails(const QString &employeeId);
    [[nodiscard]] AttendanceDetailsPanel *details() const { return m_details; }

private:
    void render() override;
    void loadList() override;
    void renderDepartments(const std::vector<EmployeeStatusInfo> &all);
    void renderBody(const EmployeeStatuses &all, const EmployeeStatuses &filtered);
    void clearFilters();
    void renderDetails();
    void closeEmployeeDetails();
    QCoro::Task<> checkInOut(EmployeeStatusInfo status);

    tk::Ref m_ref;
    AttendanceNotifier &m_attendance;
    EmployeeStatuses m_statuses = EmployeeStatuses::loading(); // as the list's provider last handed it
    StatusFilter m_filter{.department = QStringLiteral("all"), .search = QString(), .status = QStringLiteral("all")};
    std::set<QString> m_collapsed;
    AttendanceHeader *m_header;
    QComboBox *m_departments;
    QPointer<AttendanceDetailsPanel> m_details;
};

} // namespace oz::people
