#pragma once
// The colours new local companies and members draw from, uniformly at random.
#include <QtGui/QColor>

namespace oz {

struct RecordPalette final {
    [[nodiscard]] static QColor pick();
};

} // namespace oz
