// The members table with 5,000 members: its first paint (the model filled, the rows laid out
// and the frame painted, from a table just made), and a scroll step, whose frame paints only
// the rows in view however many members it holds; and the directory's values for one keystroke
// of the search over as many members (the filter, the chips' counts and the sort).
#include "screens/people/member_table.h"
#include "screens/people/members_directory_values.h"

#include "bench/counting_delegate.h"
#include "bench/scrolled_frames.h"
#include "bench/screen_bench_main.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <benchmark/benchmark.h>


namespace {

std::vector<oz::Member> benchMembers(int count)
{
    static const char *first[] = {"Ada", "Bo", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jo"};
    static const char *roles[] = {"admin", "design", "production", "accounts", "delivery", "viewer", "manager"};
    std::vector<oz::Member> members;
    members.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::string id = "m" + std::to_string(i);
        const tk::Json json{{"id", id},
                            {"name", std::string(first[i % 10]) + " " + first[(i / 10) % 10] + " " + std::to_string(i)},
                            {"email", id + "@print.example"},
                            {"role", roles[i % 7]},
                            {"createdAt", "2025-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10) + "T09:00:00Z"}};
        oz::Member member = oz::Member::fromJson(tk::JsonNode(json));
        member.activeTaskIds.assign(std::size_t(i % 4), i);
        members.push_back(std::move(member));
    }
    return members;
}

oz::User benchUser()
{
    return oz::User(std::nullopt, QStringLiteral("m0@print.example"), QStringLiteral("Ada Ada 0"), QStringLiteral("admin"),
                    QStringLiteral("u0"), QStringLiteral("org"));
}

void BM_MemberTableFirstPaint(benchmark::State &state)
{
    const std::vector<oz::Member> members = benchMembers(int(state.range(0)));
    QWidget window;
    window.resize(1280, 720);
    window.show();
    qint64 rowsPainted = 0;
    for (auto _ : state) {
        auto *table = new oz::people::MemberTable({}, oz::ScreenTheme{}, &window);
        auto *counting = new CountingDelegate(table->itemDelegate());
        table->setItemDelegate(counting);
        table->setGeometry(0, 0, 960, 720);
        table->render({.members = members, .selected = members[3], .signedIn = benchUser()});
        table->show();
        // The view lays its rows out on the loop's next turn, before its first frame.
        QCoreApplication::processEvents();
        window.repaint();
        state.PauseTiming();
        rowsPainted += counting->paints;
        delete table;
        delete counting;
        state.ResumeTiming();
    }
    state.counters["rows_painted"] = double(rowsPainted) / double(std::max<qint64>(1, state.iterations()));
}
BENCHMARK(BM_MemberTableFirstPaint)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_MemberTableScrollFrame(benchmark::State &state)
{
    const std::vector<oz::Member> members = benchMembers(int(state.range(0)));
    QWidget window;
    window.resize(1280, 720);
    auto *table = new oz::people::MemberTable({}, oz::ScreenTheme{}, &window);
    table->setGeometry(0, 0, 960, 720);
    table->render({.members = members, .signedIn = benchUser()});
    window.show();
    auto *counting = new CountingDelegate(table->itemDelegate());
    table->setItemDelegate(counting);
    QCoreApplication::processEvents();
    window.repaint();
    scrolledFrames(state, *table->verticalScrollBar(), window, *counting);
}
BENCHMARK(BM_MemberTableScrollFrame)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_MembersDirectoryKeystroke(benchmark::State &state)
{
    const std::vector<oz::Member> members = benchMembers(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(oz::people::membersDirectoryValues(members, {.search = QStringLiteral("ada"), .roleFilter = QStringLiteral("design")}));
}
BENCHMARK(BM_MembersDirectoryKeystroke)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
