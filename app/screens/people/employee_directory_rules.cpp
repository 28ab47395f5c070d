/*
 * Works out the counts, names, colours, row order and column list of an employee table from plain
 * data, without touching a widget. The functions keep no state between calls apart from two
 * constant tables built on first use. Sorting starts from a column's sortKey text, which
 * employeeSortFieldOf() turns into the field that sortEmployees() takes. Ties keep their incoming
 * order throughout, so the same list comes out the same way each time.
 */
#include "screens/people/employee_directory_rules.h"

#include "screens/people/people_tokens.h"

#include <algorithm>
#include <array>

namespace oz::people {
namespace {

// Pink and sky are drawn as they are; the others follow the theme.
struct EmployeeDeptSwatch {
    QRgb argb;
    // True sends the colour through the theme; false uses argb exactly as written.
    bool toned;
};

// A department's colour is picked by position, so reordering, adding or removing an entry
// recolours existing departments.
constexpr std::array<EmployeeDeptSwatch, 6> kEmployeeDeptPalette{{{T::kBlue, true},
                                                                  {T::kPurple, true},
                                                                  {T::kGreen, true},
                                                                  {0xFFF59E0B, true},
                                                                  {0xFFEC4899, false},
                                                                  {0xFF0EA5E9, false}}};

// The text a text key compares, lower-cased; none for the keys that do not compare text.
std::optional<QString> employeeSortText(const EmployeeWithAttendance &employee, SortField key)
{
    // Status, shift and week end in the default branch. sortEmployees() reads that empty result as
    // "nothing to compare".
    switch (key) {
    case SortField::name:
        return employee.name.toLower();
    case SortField::department:
        return employee.department.toLower();
    case SortField::role:
        return employee.role.toLower();
    default:
        return std::nullopt;
    }
}

} // namespace

EmployeeStatusCounts employeeStatusCounts(const std::vector<EmployeeWithAttendance> &employees)
{
    const auto active = int(std::ranges::count_if(employees, &EmployeeWithAttendance::isActive));
    // Inactive is the remainder, so the two parts add up to the total: 12 employees with 9 active
    // leave 3.
    return {.all = int(employees.size()), .active = active, .inactive = int(employees.size()) - active};
}

QStringList employeeDepartments(const std::vector<EmployeeWithAttendance> &employees)
{
    QStringList names;
    for (const EmployeeWithAttendance &employee : employees) {
        const QString name = employee.department.trimmed();
        // The comparison is case sensitive, so "Sales" and "sales" both stay in the list. They
        // compare equal in the sort below, which leaves them in the order they were first met.
        if (!name.isEmpty() && !names.contains(name))
            names.push_back(name);
    }
    std::ranges::stable_sort(names, [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    return names;
}

QColor employeeDeptColor(const QString &department, const ScreenTheme &theme)
{
    if (department.trimmed().isEmpty())
        return theme(T::kSlate400);
    // Adds up the lower-cased code units and takes the remainder by 6. "HR" becomes 104 + 114 =
    // 218, and 218 % 6 = 2 picks the third entry, green. The order of the letters does not count,
    // so names made of the same letters share a colour.
    unsigned sum = 0;
    for (const QChar unit : department.toLower())
        sum += unit.unicode();
    const EmployeeDeptSwatch swatch = kEmployeeDeptPalette.at(sum % kEmployeeDeptPalette.size());
    return swatch.toned ? theme(swatch.argb) : QColor::fromRgba(swatch.argb);
}

QString employeeDeptLabel(const QString &department)
{
    return department.trimmed().isEmpty() ? QStringLiteral("Unassigned") : department;
}

std::vector<EmployeeWithAttendance> sortEmployees(std::vector<EmployeeWithAttendance> employees, SortField key, bool ascending)
{
    if (key == SortField::status) {
        // Inactive counts as 0 and active as 1.
        std::ranges::stable_sort(employees, [ascending](const EmployeeWithAttendance &a, const EmployeeWithAttendance &b) {
            // Two employees with the same status give false in either direction, as a strict
            // ordering requires, and so keep their order.
            return ascending ? !a.isActive && b.isActive : a.isActive && !b.isActive;
        });
        return employees;
    }
    // Whether there is a text depends on the key alone, so asking the first employee answers for
    // the whole list. The emptiness test must come first, as front() needs an element.
    if (employees.empty() || !employeeSortText(employees.front(), key))
        return employees; // shift and week: every pair is equal
    // Lower-casing once per employee keeps a keystroke over thousands of employees quick.
    std::vector<std::pair<QString, EmployeeWithAttendance>> keyed;
    keyed.reserve(employees.size());
    // Reading and moving the same employee in one call works because std::move is only a cast: the
    // text is complete before emplace_back() moves the record.
    for (EmployeeWithAttendance &employee : employees)
        keyed.emplace_back(*employeeSortText(employee, key), std::move(employee));
    // Descending swaps the operands instead of reversing the result, so employees with equal text
    // keep their incoming order both ways.
    std::ranges::stable_sort(keyed, [ascending](const auto &a, const auto &b) { return ascending ? a.first < b.first : b.first < a.first; });
    // The records here have been moved from, so they are dropped before the sorted ones are moved
    // back in.
    employees.clear();
    for (auto &[text, employee] : keyed)
        employees.push_back(std::move(employee));
    return employees;
}

// The match is exact and case sensitive: "name" is found, "Name" is not.
std::optional<SortField> employeeSortFieldOf(const QString &sortKey)
{
    static const std::array<std::pair<const char *, SortField>, 6> keys{{{"name", SortField::name},
                                                                         {"department", SortField::department},
                                                                         {"role", SortField::role},
                                                                         {"status", SortField::status},
                                                                         {"shift", SortField::shift},
                                                                         {"week", SortField::week}}};
    for (const auto &[key, field] : keys)
        if (sortKey == QLatin1String(key))
            return field;
    return std::nullopt;
}

const std::vector<ColDef> &employeeColumns()
{
    // Built once and returned by reference. Each sortKey here also stands in the table of
    // employeeSortFieldOf(), and a new sortable column needs an entry in both; "actions" has none
    // and cannot be sorted.
    static const std::vector<ColDef> columns{
        {.id = QStringLiteral("department"), .header = QStringLiteral("DEPARTMENT"), .width = 140, .priority = 6,
         .sortKey = QStringLiteral("department")},
        {.id = QStringLiteral("role"), .header = QStringLiteral("ROLE"), .width = 140, .priority = 4, .sortKey = QStringLiteral("role")},
        {.id = QStringLiteral("status"), .header = QStringLiteral("STATUS"), .width = 104, .priority = 9,
         .sortKey = QStringLiteral("status")},
        {.id = QStringLiteral("shift"), .header = QStringLiteral("TODAY"), .width = 116, .priority = 5, .sortKey = QStringLiteral("shift")},
        {.id = QStringLiteral("week"), .header = QStringLiteral("THIS WEEK"), .width = 112, .priority = 3, .sortKey = QStringLiteral("week")},
        {.id = QStringLiteral("actions"), .header = {}, .width = 104, .priority = 10, .sortKey = std::nullopt},
    };
    return columns;
}

QString employeeFooterText(int shown, int total)
{
    // Equal numbers mean nothing is hidden, so 0 of 0 reads "0 employees".
    if (shown != total)
        return QStringLiteral("Showing %1 of %2").arg(shown).arg(total);
    return QStringLiteral("%1 %2").arg(total).arg(total == 1 ? QStringLiteral("employee") : QStringLiteral("employees"));
}

} // namespace oz::people
