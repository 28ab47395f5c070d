#pragma once
// What the employee form decides without its widgets: the entries it starts from, when a save
// may go, the message under a pay field that does not read, and the body it sends. Pay terms are
// never guessed: a rate or a threshold that does not read stops the save with a message, and
// only an empty field falls back to 0 or 40.
#include "core/models/employee_with_attendance.h"

#include <toolkit/json/json.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace oz::people {

// What the form holds; texts as typed, never trimmed.
struct EmployeeFormEntries {
    QString name;
    QString email;
    QString phone;
    QString role;
    QString department = QStringLiteral("Operations");
    QString salaryType = QStringLiteral("salary");
    QString hourlyRate;
    QString weeklyHours = QStringLiteral("40");
    bool active = true;
    // Whether the user typed in the phone field: the record carries no phone, so an edit sends
    // one only then, and a number the server holds is not overwritten with an empty text.
    bool phoneTyped = false;

    friend bool operator==(const EmployeeFormEntries &, const EmployeeFormEntries &) = default;
};

// Whether the entries differ from those the form began with; a phone typed and typed away again
// is no change.
[[nodiscard]] bool employeeFormChanged(EmployeeFormEntries start, EmployeeFormEntries now);

// The outcome of a save asked for: a warning, messages under the pay fields, or the body.
struct EmployeeFormJudgement {
    bool missingRequired = false;
    std::optional<QString> rateMessage;
    std::optional<QString> thresholdMessage;
    std::optional<tk::Json> body;
};

// "Operations", "Design", "Tech", "Sales", "Marketing".
[[nodiscard]] const QStringList &employeeDepartments();
// "salary", "hourly".
[[nodiscard]] const QStringList &employeeSalaryTypes();
// The first letter upper-cased and the rest lower-cased: "salary" reads "Salary".
[[nodiscard]] QString capitalisedChoice(const QString &choice);

// The entries of a new employee, or of `employee` to edit: the rate with two decimals, the
// threshold as a whole number ("40" when the record has none), the phone empty.
[[nodiscard]] EmployeeFormEntries employeeFormStart(const std::optional<EmployeeWithAttendance> &employee);

// The name and the e-mail must not be empty (a single space counts as filled); a non-empty rate
// must read as a number and a non-empty threshold as a whole number. An edit leaves "phone" out
// unless it was typed in.
[[nodiscard]] EmployeeFormJudgement judgeEmployeeForm(const EmployeeFormEntries &entries, bool edit);

// A failure of the employee store as the employee screens show it: "Exception: " and its text.
[[nodiscard]] QString employeeFailureText(const QString &failure);
// A failure as the form's and the page's toasts say it: "Error: Exception: " and its text.
[[nodiscard]] QString employeeSaveFailureText(const QString &failure);

} // namespace oz::people
