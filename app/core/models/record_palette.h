#pragma once
// The colours new local companies and members draw from, uniformly at random.
#include "core/models/record_color.h"

namespace oz {

struct RecordPalette final {
    [[nodiscard]] static RecordColor pick();
};

} // namespace oz
