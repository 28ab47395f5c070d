#pragma once
// A scroll step a round: the bar moves seven rows of 26 points on (round again at its end) and
// the window paints the frame. Counts the rows a frame paints through the view's counting
// delegate, which should be those in view however many the view holds.
#include "bench/counting_delegate.h"

#include <benchmark/benchmark.h>

#include <QScrollBar>
#include <QWidget>

#include <algorithm>

inline void scrolledFrames(benchmark::State &state, QScrollBar &bar, QWidget &window, CountingDelegate &counting)
{
    counting.paints = 0;
    qint64 frames = 0;
    for (auto _ : state) {
        bar.setValue((bar.value() + 26 * 7) % std::max(1, bar.maximum()));
        window.repaint();
        ++frames;
    }
    state.counters["rows_painted_per_frame"] = double(counting.paints) / double(std::max<qint64>(1, frames));
}
