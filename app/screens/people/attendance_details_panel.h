#pragma once
// One employee's attendance in a card over the desk: who they are and whether they are in, any
// active alerts, today's and this week's figures, how to reach them, and the same check-in or
// check-out button as their row. The desk hands it the live record for its id at every change,
// so it follows polls and check-ins while open; once the id is gone it shows no card.
#include "components/screen_theme.h"
#include "core/models/attendance/employee_status_info.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace oz::people {

class CheckInOutButton;

class AttendanceDetailsPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 440;
    static constexpr int kMaxHeight = 640;

    struct Actions {
        std::function<void(const EmployeeStatusInfo &status)> checkInOut;
        std::function<void()> close;
    };

    AttendanceDetailsPanel(QString employeeId, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &employeeId() const { return m_employeeId; }
    void render(std::optional<EmployeeStatusInfo> record, bool pending);
    [[nodiscard]] const std::optional<EmployeeStatusInfo> &record() const { return m_record; }
    // Null while no card is shown.
    [[nodiscard]] CheckInOutButton *button() const { return m_button; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildCard(const EmployeeStatusInfo &record);

    QString m_employeeId;
    Actions m_actions;
    ScreenTheme m_theme;
    std::optional<EmployeeStatusInfo> m_record;
    bool m_pending = false;
    QVBoxLayout *m_column;
    QWidget *m_card = nullptr;
    CheckInOutButton *m_button = nullptr;
};

} // namespace oz::people
