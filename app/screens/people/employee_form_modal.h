#pragma once
// The dialog in which an employee is added, or edited with their pay terms: personal details,
// employment details (role, department, salary type, hourly rate, weekly hours threshold) and
// the account's active flag. Saving sends the employee through the employee store, closes the
// dialog with true and then says so; a refusal says why and keeps every entry. A rate or a
// threshold that does not read shows a message under its field and sends nothing. While a save
// runs the save button shows a spinner and takes no press; a save that outlives the dialog
// still reloads the list, and nothing is shown for it.
#include "components/screen_theme.h"
#include "core/models/employee_with_attendance.h"
#include "screens/people/employee_form_rules.h"

#include <toolkit/async/future.h>
#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QWidget>

#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QVariantAnimation;

namespace oz {
class ModalDropdownBase;
class PillSwitch;
class RoleButton;
} // namespace oz

namespace oz::people {

class EmployeeFormModal final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 560;
    static constexpr int kMaxHeight = 680;

    EmployeeFormModal(tk::Ref ref, std::optional<EmployeeWithAttendance> employee, ScreenTheme theme = ScreenTheme::current(),
                      QWidget *parent = nullptr);

    // Shows the dialog over `context`'s navigator; true when a save succeeded, none otherwise.
    static tk::Future<std::optional<bool>> open(QWidget *context, tk::Ref ref, std::optional<EmployeeWithAttendance> employee,
                                                ScreenTheme theme = ScreenTheme::current());

    [[nodiscard]] bool isEdit() const { return m_employee.has_value(); }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] const EmployeeFormEntries &entries() const { return m_entries; }
    [[nodiscard]] QLineEdit *nameInput() const { return m_name; }
    [[nodiscard]] QLineEdit *emailInput() const { return m_email; }
    [[nodiscard]] QLineEdit *phoneInput() const { return m_phone; }
    [[nodiscard]] QLineEdit *roleInput() const { return m_role; }
    [[nodiscard]] QLineEdit *rateInput() const { return m_rate; }
    [[nodiscard]] QLineEdit *hoursInput() const { return m_hours; }
    [[nodiscard]] ModalDropdownBase *departmentDropdown() const { return m_department; }
    [[nodiscard]] ModalDropdownBase *salaryTypeDropdown() const { return m_salaryType; }
    [[nodiscard]] PillSwitch *activeSwitch() const { return m_active; }
    [[nodiscard]] QLabel *activeHint() const { return m_activeHint; }
    [[nodiscard]] QLabel *rateMessage() const { return m_rateMessage; }
    [[nodiscard]] QLabel *hoursMessage() const { return m_hoursMessage; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }

    // Checks the entries and, when they may go, sends them.
    void save();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildForm();
    QLineEdit *formField(QBoxLayout *column, const QString &label, const QString &hint, bool required, const QString &text,
                         const QString &suffix = {});
    void showMessages(const EmployeeFormJudgement &judgement);
    void finish(const tk::AsyncValue<EmployeeWithAttendance> &outcome);
    void setSaving(bool saving);
    void close(std::optional<bool> result = std::nullopt);

    tk::Ref m_ref;
    std::optional<EmployeeWithAttendance> m_employee;
    ScreenTheme m_theme;
    EmployeeFormEntries m_entries;
    bool m_saving = false;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_phone = nullptr;
    QLineEdit *m_role = nullptr;
    QLineEdit *m_rate = nullptr;
    QLineEdit *m_hours = nullptr;
    QLabel *m_rateMessage = nullptr;
    QLabel *m_hoursMessage = nullptr;
    ModalDropdownBase *m_department = nullptr;
    ModalDropdownBase *m_salaryType = nullptr;
    PillSwitch *m_active = nullptr;
    QLabel *m_activeHint = nullptr;
    RoleButton *m_cancel = nullptr;
    RoleButton *m_save = nullptr;
    QVariantAnimation *m_spin = nullptr;
    QWidget *m_form = nullptr;
};

} // namespace oz::people
