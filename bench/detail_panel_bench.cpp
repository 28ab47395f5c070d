// The task detail panel's cost: from building the panel of a held task to its first painted
// frame (aim: under 50 ms), and another task shown in an open panel, which renders into the
// views it has (the widgets under the panel do not change in number: no kept tab is built
// again). Offscreen, at the panel's width.
#include "core/models/current_user.h"
#include "notifiers/task_event_feed.h"
#include "providers/task_provider.h"
#include "screens/task_panel/detail_panel.h"

#include <toolkit/state/provider_container.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <string>

namespace {

oz::TaskRow benchTask(int id)
{
    const std::string json = R"({"id":)" + std::to_string(id)
                             + R"(,"name":"Shopfront fascia )" + std::to_string(id)
                             + R"(","description":"Matt laminate on the left panel.\nFit on Friday.","workActivityLogs":[],)"
                               R"("status":"designing","assignees":[{"id":"m1"}],"project":{"id":"p1"},"createdAt":"2026-03-05T10:00:00Z",)"
                               R"("messageCount":3,"unreadCount":1,"printSpecs":[{"id":1,"taskId":)"
                             + std::to_string(id) + R"(,"ref":"A","size":"120×80 cm","quantity":4}]})";
    return oz::makeTaskRow(oz::Task::fromJson(tk::Json::parse(json)));
}

tk::ProviderContainer &benchContainer()
{
    static tk::ProviderContainer container{{oz::taskEventFeedProvider.overrideWithValue(std::make_shared<oz::TaskEventFeed>())}};
    return container;
}

void BM_PanelFromHeldTaskToFirstFrame(benchmark::State &state)
{
    QImage frame(oz::DetailPanel::kWidth, 720, QImage::Format_ARGB32_Premultiplied);
    const oz::TaskRow task = benchTask(7);
    for (auto _ : state) {
        oz::DetailPanel panel(benchContainer().ref(), task, {});
        panel.resize(frame.size());
        static_cast<QWidget &>(panel).render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_PanelFromHeldTaskToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_AnotherTaskInAnOpenPanel(benchmark::State &state)
{
    QImage frame(oz::DetailPanel::kWidth, 720, QImage::Format_ARGB32_Premultiplied);
    oz::DetailPanel panel(benchContainer().ref(), benchTask(7), {});
    panel.resize(frame.size());
    static_cast<QWidget &>(panel).render(&frame);
    const auto widgets = panel.findChildren<QWidget *>().size();
    const oz::TaskRow tasks[2] = {benchTask(8), benchTask(9)};
    int next = 0;
    for (auto _ : state) {
        panel.setTask(tasks[next]);
        next = 1 - next;
        static_cast<QWidget &>(panel).render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
    state.counters["widgets_added"] = double(panel.findChildren<QWidget *>().size() - widgets);
}
BENCHMARK(BM_AnotherTaskInAnOpenPanel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    oz::CurrentUser::set(oz::User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Stone"),
                                  QStringLiteral("admin"), QStringLiteral("u1")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
