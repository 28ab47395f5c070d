#pragma once
// Where the toast sits: centred at the bottom, at most 480 wide and 16 from the side edges,
// 24 above the bottom edge, or 64 in a window of 700 or less (clear of the narrow layout's
// tab bar), raised above the action areas it would cover (toast_clearance). The entry's height
// follows its width.
#include <toolkit/navigation/overlay_placement.h>

namespace oz {

[[nodiscard]] tk::OverlayPlacement toastPlacement();

} // namespace oz
