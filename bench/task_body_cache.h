#pragma once
// A task cache built in memory for the benchmarks of the task list's bodies: `perLane` tasks
// counted in each stage of one project, the first `loaded` of each lane held, names of one or
// two lines, spread over 5,000 projects as a real shop's year is; and the figures' helpers, the scroll step among them.
#include "core/models/project.h"
#include "core/models/project_row.h"
#include "core/models/task.h"
#include "core/wire/enum_names.h"
#include "states/filtered_task_cache_state.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace benchcache {

using oz::TaskStatus;

constexpr int kProjects = 5'000;

inline oz::TaskRow benchTask(int id, TaskStatus status)
{
    tk::Json json{{"id", id},
                  {"name", "Window graphics " + std::to_string(id) + (id % 3 ? "" : ", laminated and cut to the frame")},
                  {"description", ""},
                  {"workActivityLogs", tk::Json::array()},
                  {"status", oz::nameOf(status)},
                  {"assignees", tk::Json::array()},
                  {"project", {{"id", "p" + std::to_string(id % kProjects)}}},
                  {"priority", 1 + id % 3},
                  {"dueDate", "2026-03-0" + std::to_string(1 + id % 9) + "T12:00:00"},
                  {"messageCount", id % 4},
                  {"unreadCount", id % 7 == 0 ? 1 : 0},
                  {"createdAt", "2026-02-20T09:00:00.000Z"},
                  {"printSpecs", tk::Json::array()}};
    return oz::makeTaskRow(oz::Task::fromJson(json));
}

inline std::vector<oz::ProjectRow> benchProjects()
{
    std::vector<oz::ProjectRow> projects;
    for (int p = 0; p < kProjects; ++p)
        projects.push_back(oz::makeProjectRow(oz::Project::fromJson(tk::Json{{"id", "p" + std::to_string(p)},
                                                                              {"name", "Project " + std::to_string(p)},
                                                                              {"status", "Pending"},
                                                                              {"priority", 0},
                                                                              {"color", "#10B981"},
                                                                              {"createdAt", "2026-02-01T09:00:00Z"},
                                                                              {"dateStarted", "2026-02-01T09:00:00Z"},
                                                                              {"tasksCount", 0}})));
    return projects;
}

// `perLane` tasks counted in each stage, the first `loaded` of each lane held.
inline oz::FilteredTaskCacheState cacheOf(std::vector<int> perLane, int loaded)
{
    auto counts = std::make_shared<oz::TaskCounts>();
    oz::FilteredTaskCacheState cache = oz::FilteredTaskCacheState::initial();
    int id = 1;
    for (TaskStatus stage : oz::enumValues<TaskStatus>()) {
        const int count = perLane[std::size_t(stage)];
        (*counts)[stage]["p0"] = count;
        std::vector<oz::TaskRow> rows;
        for (int i = 0; i < std::min(count, loaded); ++i)
            rows.push_back(benchTask(id++, stage));
        id += std::max(0, count - loaded);
        if (!rows.empty())
            cache.cachedTasks.set(stage, oz::TaskLane::loaded(std::move(rows)));
    }
    cache.totalCounts = counts;
    cache.isLoadingCounts = false;
    return cache;
}

inline std::vector<int> spread(int total)
{
    std::vector<int> lanes(18, total / 18);
    for (int i = 0; i < total % 18; ++i)
        ++lanes[std::size_t(i)];
    return lanes;
}

inline double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// Scrolls `view` a screen at a time, wrapping at the end, each step painted at once; records the
// median and 95th percentile of the steps, in milliseconds.
inline void measureScrollSteps(benchmark::State &state, QAbstractItemView &view)
{
    QScrollBar *bar = view.verticalScrollBar();
    std::vector<double> steps;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bar->setValue(bar->value() + view.viewport()->height() >= bar->maximum() ? 0 : bar->value() + view.viewport()->height());
        view.viewport()->repaint();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        steps.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["median ms"] = percentile(steps, 0.5);
    state.counters["p95 ms"] = percentile(steps, 0.95);
}

inline void paintNow(QWidget &window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

} // namespace benchcache
