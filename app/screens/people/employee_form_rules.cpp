/*
 * Turns an employee record into form texts, and form texts into either messages or a JSON body.
 * employeeFormStart and judgeEmployeeForm are the two ends of that path, so the number formats
 * written by the first must be readable by the second. The failure helpers build on each other to
 * word what the toasts say.
 */
#include "screens/people/employee_form_rules.h"

#include <cmath>

namespace oz::people {

const QStringList &employeeDepartments()
{
    static const QStringList departments{QStringLiteral("Operations"), QStringLiteral("Design"), QStringLiteral("Tech"),
                                         QStringLiteral("Sales"), QStringLiteral("Marketing")};
    return departments;
}

const QStringList &employeeSalaryTypes()
{
    static const QStringList types{QStringLiteral("salary"), QStringLiteral("hourly")};
    return types;
}

QString capitalisedChoice(const QString &choice)
{
    if (choice.isEmpty())
        return choice;
    return choice.left(1).toUpper() + choice.mid(1).toLower();
}

EmployeeFormEntries employeeFormStart(const std::optional<EmployeeWithAttendance> &employee)
{
    EmployeeFormEntries entries;
    // A new employee keeps the struct's defaults: "Operations", "salary", "40" hours, active, and
    // an empty rate.
    if (!employee)
        return entries;
    entries.name = employee->name;
    entries.email = employee->email;
    entries.role = employee->role;
    entries.department = employee->department;
    entries.salaryType = employee->salaryType;
    entries.hourlyRate = QString::number(employee->hourlyRate, 'f', 2);
    entries.weeklyHours = QString::number(employee->weeklyHoursThreshold.value_or(40));
    entries.active = employee->isActive;
    return entries;
}

EmployeeFormJudgement judgeEmployeeForm(const EmployeeFormEntries &entries, bool edit)
{
    EmployeeFormJudgement judgement;
    // Checked first, so pay fields are not judged while a name or an email is missing.
    if (entries.name.isEmpty() || entries.email.isEmpty()) {
        judgement.missingRequired = true;
        return judgement;
    }
    double rate = 0;
    if (const QString typed = entries.hourlyRate.trimmed(); !typed.isEmpty()) {
        bool reads = false;
        rate = typed.toDouble(&reads); // the C locale: "45,50" does not read
        if (!reads || !std::isfinite(rate))
            judgement.rateMessage = QStringLiteral("Enter a number");
    }
    int threshold = 40;
    if (const QString typed = entries.weeklyHours.trimmed(); !typed.isEmpty()) {
        bool reads = false;
        // "37.5" does not read as an int and gets the message.
        threshold = typed.toInt(&reads);
        if (!reads)
            judgement.thresholdMessage = QStringLiteral("Enter a whole number of hours");
    }
    // Both pay fields have been judged by now, so both messages can appear at once.
    if (judgement.rateMessage || judgement.thresholdMessage)
        return judgement;

    tk::Json body = tk::Json::object();
    body["name"] = entries.name.toStdString();
    body["email"] = entries.email.toStdString();
    body["role"] = entries.role.toStdString();
    if (!edit || entries.phoneTyped)
        body["phone"] = entries.phone.toStdString();
    body["department"] = entries.department.toStdString();
    body["salaryType"] = entries.salaryType.toStdString();
    body["hourlyRate"] = rate;
    body["weeklyHoursThreshold"] = threshold;
    body["isActive"] = entries.active;
    judgement.body = std::move(body);
    return judgement;
}

QString employeeFailureText(const QString &failure)
{
    const QLatin1String exception("Exception: ");
    // The prefix is not doubled: "Exception: x" stays as it is and "x" becomes "Exception: x".
    return failure.startsWith(exception) ? failure : exception + failure;
}

QString employeeSaveFailureText(const QString &failure)
{
    return QStringLiteral("Error: ") + employeeFailureText(failure);
}

bool employeeFormChanged(EmployeeFormEntries start, EmployeeFormEntries now)
{
    // Levelling the flag on the copies leaves just the visible values to compare.
    start.phoneTyped = now.phoneTyped;
    return start != now;
}

} // namespace oz::people
