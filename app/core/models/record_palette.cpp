/*
 * Picks one of four opaque colours; the upper bound follows the array's size, so the index stays
 * within 0 to 3.
 */
#include "core/models/record_palette.h"

#include "core/wire/random_source.h"

#include <array>

namespace oz {

RecordColor RecordPalette::pick()
{
    static constexpr std::array<quint32, 4> kColors{0xFF2563EB, 0xFF8B5CF6, 0xFF10B981, 0xFFF59E0B};
    return RecordColor(kColors[std::size_t(RandomSource::between(0, kColors.size() - 1))]);
}

} // namespace oz
