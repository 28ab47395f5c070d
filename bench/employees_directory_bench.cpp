// The employees page's work for one keystroke of the search over 5,000 employees: the filtered
// list, the status counts and departments over the full list, and the sort the table draws, by
// name and by status. The aim is under 15 ms a keystroke, painting included; only the rows in
// view are painted, so the list work is what grows with the list.
#include "screens/people/employee_directory_rules.h"
#include "states/filtered_employees_params.h"

#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<oz::EmployeeWithAttendance> benchEmployees(int count)
{
    static const char *names[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Finn", "Gus", "Hana", "Ivo", "Jo"};
    static const char *departments[] = {"Operations", "Design", "Tech", "Sales", "Marketing", "design"};
    std::vector<oz::EmployeeWithAttendance> employees;
    employees.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        oz::EmployeeWithAttendance employee;
        employee.id = QString::number(i);
        employee.name = QString::fromLatin1(names[i % 10]) + QLatin1Char(' ') + QString::fromLatin1(names[(i / 10) % 10]) +
                        QString::number(i);
        employee.email = employee.id + QStringLiteral("@print.example");
        employee.department = QString::fromLatin1(departments[i % 6]);
        employee.role = QStringLiteral("Designer");
        employee.isActive = i % 5 != 0;
        employees.push_back(std::move(employee));
    }
    return employees;
}

void BM_EmployeesDirectoryKeystroke(benchmark::State &state)
{
    const std::vector<oz::EmployeeWithAttendance> employees = benchEmployees(int(state.range(0)));
    const auto field = state.range(1) == 0 ? oz::people::SortField::name : oz::people::SortField::status;
    const oz::FilteredEmployeesParams params{.search = QStringLiteral("an"), .status = QStringLiteral("all"),
                                             .department = QStringLiteral("all")};
    for (auto _ : state) {
        benchmark::DoNotOptimize(oz::people::employeeStatusCounts(employees));
        benchmark::DoNotOptimize(oz::people::employeeDepartments(employees));
        benchmark::DoNotOptimize(oz::people::sortEmployees(params.apply(employees), field, true));
    }
}
BENCHMARK(BM_EmployeesDirectoryKeystroke)->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
