// The employees page's rules on their own: department colours and names, the table's order,
// its columns at the widths where they change, and the footer's words.
#include "screens/people/employee_directory_rules.h"
#include "screens/people/people_tokens.h"
#include "tests/app/screens/people/employee_fixtures.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;

// Sets only the fields these rules are tested on; everything else keeps the model's defaults, so
// no employee here has attendance or pay.
EmployeeWithAttendance rulesEmployee(const QString &id, const QString &name, const QString &department, bool active = true,
                                     const QString &role = {})
{
    EmployeeWithAttendance employee;
    employee.id = id;
    employee.name = name;
    employee.department = department;
    employee.isActive = active;
    employee.role = role;
    return employee;
}

QStringList rulesNames(const std::vector<EmployeeWithAttendance> &employees)
{
    QStringList names;
    for (const EmployeeWithAttendance &employee : employees)
        names << employee.name;
    return names;
}

TEST(EmployeeDirectoryRules, DepartmentColoursFollowTheLowerCasedNameAndBlankIsSlate)
{
    const ScreenTheme light;
    // Two departments may share a colour, as Operations and Tech do. "DESIGN" must match "Design",
    // and a name of spaces alone counts as blank just as an empty one does.
    const struct {
        const char *name;
        QRgb colour;
    } cases[] = {{"Operations", T::kBlue}, {"Design", 0xFFEC4899}, {"Tech", T::kBlue},     {"Sales", T::kGreen},
                 {"Marketing", T::kGreen}, {"DESIGN", 0xFFEC4899}, {"  ", T::kSlate400}, {"", T::kSlate400}};
    for (const auto &c : cases)
        EXPECT_EQ(employeeDeptColor(QString::fromLatin1(c.name), light).rgba(), c.colour) << c.name;
    EXPECT_EQ(employeeDeptLabel(QStringLiteral(" ")), QStringLiteral("Unassigned"));
    EXPECT_EQ(employeeDeptLabel(QStringLiteral("Tech")), QStringLiteral("Tech"));
}

TEST(EmployeeDirectoryRules, DepartmentsAreTrimmedDeduplicatedByExactTextAndSortedByLowerCase)
{
    // Six employees give three departments: " sales " is trimmed to "sales", the second "Design"
    // is dropped as a repeat, and the empty name and the one of spaces give no entry.
    const std::vector<EmployeeWithAttendance> employees{
        rulesEmployee("1", "A", " sales "), rulesEmployee("2", "B", "Design"), rulesEmployee("3", "C", "Sales"),
        rulesEmployee("4", "D", ""),        rulesEmployee("5", "E", "Design"), rulesEmployee("6", "F", "   ")};
    const QStringList names = employeeDepartments(employees);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.at(0), QStringLiteral("Design"));
    // Two that differ in case only stay two entries, next to each other.
    EXPECT_EQ(QSet<QString>(names.begin() + 1, names.end()), QSet<QString>({QStringLiteral("sales"), QStringLiteral("Sales")}));
    // The active and inactive counts add up to the count of all, here 2 + 1 = 3.
    const EmployeeStatusCounts counts = employeeStatusCounts(
        {rulesEmployee("1", "A", "x", true), rulesEmployee("2", "B", "x", false), rulesEmployee("3", "C", "x", true)});
    EXPECT_EQ(counts, (EmployeeStatusCounts{.all = 3, .active = 2, .inactive = 1}));
}

TEST(EmployeeDirectoryRules, SortingByStatusPutsInactiveFirstAscendingAndByTextIgnoresCase)
{
    // Roles and departments mix capitals and small letters on purpose. By raw character codes
    // "Printer" would come before "designer" and the role order would be carl, bob, Ann; ignoring
    // case it is carl, Ann, bob.
    const std::vector<EmployeeWithAttendance> employees{rulesEmployee("1", "bob", "Tech", true, "Printer"),
                                                        rulesEmployee("2", "Ann", "design", false, "designer"),
                                                        rulesEmployee("3", "carl", "Sales", true, "Admin")};
    EXPECT_EQ(rulesNames(sortEmployees(employees, SortField::name, true)), QStringList({"Ann", "bob", "carl"}));
    EXPECT_EQ(rulesNames(sortEmployees(employees, SortField::name, false)), QStringList({"carl", "bob", "Ann"}));
    // Only Ann is inactive, and the other two tie on status, so the test fixes her place at one
    // end and leaves the order of the tied pair open.
    EXPECT_EQ(rulesNames(sortEmployees(employees, SortField::status, true)).front(), QStringLiteral("Ann"));
    EXPECT_EQ(rulesNames(sortEmployees(employees, SortField::status, false)).back(), QStringLiteral("Ann"));
    EXPECT_EQ(rulesNames(sortEmployees(employees, SortField::role, true)), QStringList({"carl", "Ann", "bob"}));
    EXPECT_EQ(rulesNames(sortEmployees(employees, SortField::department, true)), QStringList({"Ann", "carl", "bob"}));
    // No employee has week figures, so no order is expected here, only that sorting loses nobody.
    EXPECT_EQ(rulesNames(sortEmployees(employees, SortField::week, true)).size(), 3);
}

TEST(EmployeeDirectoryRules, ColumnsDropAsTheTableNarrows)
{
    // Joins the ids of the columns that remain into one string, so a single comparison checks both
    // which columns are left and their order.
    const auto headers = [](qreal width) {
        QStringList shown;
        for (const ColDef &column : colsForWidth(width, employeeColumns(), kEmployeeTableReserve))
            shown << column.id;
        return shown.join(QLatin1Char(','));
    };
    // Neighbouring widths pin the exact edges: week needs 988, role 876 and department 620, while
    // shift goes somewhere between 736 and 620. Columns leave in the order week, role, shift,
    // department, which is not their order on screen.
    EXPECT_EQ(headers(988), QStringLiteral("department,role,status,shift,week,actions"));
    EXPECT_EQ(headers(987), QStringLiteral("department,role,status,shift,actions"));
    EXPECT_EQ(headers(876), QStringLiteral("department,role,status,shift,actions"));
    EXPECT_EQ(headers(875), QStringLiteral("department,status,shift,actions"));
    EXPECT_EQ(headers(736), QStringLiteral("department,status,shift,actions"));
    EXPECT_EQ(headers(620), QStringLiteral("department,status,actions"));
    EXPECT_EQ(headers(619), QStringLiteral("status,actions"));
    // Status and actions stay however narrow the table gets, even when they cannot fit.
    EXPECT_EQ(headers(100), QStringLiteral("status,actions"));
}

TEST(EmployeeDirectoryRules, FooterCountsWhatShowsOfAll)
{
    // The "Showing" form appears when fewer rows show than exist. When both numbers are equal only
    // the total is given, with the singular for one.
    EXPECT_EQ(employeeFooterText(5, 12), QStringLiteral("Showing 5 of 12"));
    EXPECT_EQ(employeeFooterText(1, 1), QStringLiteral("1 employee"));
    EXPECT_EQ(employeeFooterText(12, 12), QStringLiteral("12 employees"));
}

} // namespace
} // namespace oz::test
