#pragma once
// The small count pill of the panel's tabs and section headers: white on
// blue when highlighted, dark grey on light grey otherwise. Painted by the view that shows it.
#include "components/screen_theme.h"

class QPainter;

namespace oz {

inline constexpr int kCountChipHeight = 18;

// Paints the chip with its left edge at `left`, centred on `centreY`; returns its width.
qreal paintCountChip(QPainter &painter, qreal left, qreal centreY, int count, bool highlight, const ScreenTheme &theme);
[[nodiscard]] qreal countChipWidth(int count);

} // namespace oz
