#pragma once
// The stock health of every material, out of stock first, then low, then OK: the status badge,
// the name, the stock over its minimum with the short unit, and under them a bar filled to the
// stock against twice the minimum with a thin marker where the minimum stands. With no material,
// the small empty state.
#include "components/screen_theme.h"
#include "core/models/material_model.h"

#include <vector>

class QWidget;

namespace oz {

[[nodiscard]] QWidget *makeStockHealthChart(const std::vector<MaterialModel> &materials, const ScreenTheme &theme);

} // namespace oz
