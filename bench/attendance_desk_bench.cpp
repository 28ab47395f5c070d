// The attendance desk's work for one poll of 2,000 statuses in 40 departments: the bands and
// rows regrouped from the new list (the counts and the department names over it) and the table
// repainted, the pending rings included. The aim is under 15 ms a poll; only the rows in view
// are painted, whatever the list holds.
#include "screens/people/attendance_desk_rules.h"
#include "screens/people/attendance_table.h"

#include "bench/counting_delegate.h"
#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

std::vector<oz::EmployeeStatusInfo> benchStatuses(int count, int departments, int poll)
{
    static const char *names[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Finn", "Gus", "Hana", "Ivo", "Jo"};
    std::vector<oz::EmployeeStatusInfo> statuses;
    statuses.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        oz::EmployeeStatusInfo status;
        status.id = QString::number(i);
        status.name = QString::fromLatin1(names[i % 10]) + QLatin1Char(' ') + QString::fromLatin1(names[(i / 10) % 10]) + QString::number(i);
        status.department = i % departments == 0 ? QString() : QStringLiteral("Department %1").arg(i % departments);
        status.role = QStringLiteral("Printer");
        // Each poll some people come and go, so the bands reorder.
        status.isCheckedIn = (i + poll) % 3 != 0;
        status.totalWorkedToday = std::chrono::minutes((i * 7 + poll) % 600);
        status.weeklyHoursWorked = double(i % 50);
        status.weeklyOvertimeHours = i % 11 == 0 ? 2.5 : 0;
        if (i % 17 == 0)
            status.alerts = {QStringLiteral("Missed break")};
        statuses.push_back(std::move(status));
    }
    return statuses;
}

void BM_AttendanceDeskPoll(benchmark::State &state)
{
    const int count = int(state.range(0));
    const std::vector<oz::EmployeeStatusInfo> polls[] = {benchStatuses(count, 40, 0), benchStatuses(count, 40, 1)};
    QWidget window;
    window.resize(1280, 720);
    auto *table = new oz::people::AttendanceTable({}, oz::ScreenTheme{}, &window);
    table->setGeometry(0, 0, 1280, 720);
    auto *counting = new CountingDelegate(table->itemDelegate());
    table->setItemDelegate(counting);
    window.show();
    const std::set<QString> collapsed{QStringLiteral("Department 3")};
    const std::set<QString> pending{QStringLiteral("1"), QStringLiteral("2")};
    qint64 rowsPainted = 0;
    int poll = 0;
    for (auto _ : state) {
        const std::vector<oz::EmployeeStatusInfo> &statuses = polls[poll++ % 2];
        benchmark::DoNotOptimize(oz::people::attendanceCounts(statuses));
        benchmark::DoNotOptimize(oz::people::attendanceDepartments(statuses));
        const qint64 before = counting->paints;
        table->render(oz::people::attendanceItems(statuses, collapsed), pending, collapsed);
        QCoreApplication::processEvents();
        window.repaint();
        rowsPainted += counting->paints - before;
    }
    state.counters["rows_painted"] = double(rowsPainted) / double(std::max<qint64>(1, state.iterations()));
    state.counters["items"] = double(table->items().size());
    delete table;
    delete counting;
}
BENCHMARK(BM_AttendanceDeskPoll)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
