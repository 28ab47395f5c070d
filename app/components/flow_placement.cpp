/*
 * Fills lines greedily in one pass over the sizes. An item gets its box at the line's top at
 * first, and closeLine moves it down once the line's height is known.
 */
#include "components/flow_placement.h"

#include <algorithm>

namespace oz {

FlowPlacement flowPlacement(const std::vector<QSizeF> &sizes, qreal width, qreal across, qreal down)
{
    FlowPlacement placed;
    placed.boxes.reserve(sizes.size());
    qreal x = 0;
    qreal top = 0;
    qreal lineHeight = 0;
    std::size_t lineStart = 0;
    // Each line's items are centred on it once its height is known.
    const auto closeLine = [&](std::size_t end) {
        for (std::size_t i = lineStart; i < end; ++i)
            placed.boxes[i].moveTop(top + (lineHeight - placed.boxes[i].height()) / 2);
    };
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const QSizeF &size = sizes[i];
        // `x` already includes the gap: at width 100 and gap 10, a 60 wide item leaves x at 70, so
        // 30 more fits and 31 wraps.
        if (x > 0 && x + size.width() > width) {
            closeLine(i);
            top += lineHeight + down;
            x = 0;
            lineHeight = 0;
            lineStart = i;
        }
        placed.boxes.emplace_back(QPointF(x, top), size);
        lineHeight = std::max(lineHeight, size.height());
        x += size.width() + across;
    }
    // No wrap follows the last line, so it is closed here.
    closeLine(sizes.size());
    placed.height = sizes.empty() ? 0 : top + lineHeight;
    return placed;
}

} // namespace oz
