#pragma once
// Where items of given sizes stand when they flow left to right and onto further lines within a
// width: the one rule of the legends, chip lines and card flows. An item wider than the width
// takes a line of its own; each line is as tall as its tallest item.
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace oz {

struct FlowPlacement {
    std::vector<QRectF> boxes; // one per item, in order, items centred on their line
    qreal height = 0;          // of all lines, 0 without items
};

[[nodiscard]] FlowPlacement flowPlacement(const std::vector<QSizeF> &sizes, qreal width, qreal across, qreal down);

} // namespace oz
