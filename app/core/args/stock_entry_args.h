#pragma once
// Route argument of "/stock-in-entry". The route opens the stock-in form without a material,
// whatever this holds.
#include "core/models/material_model.h"

#include <optional>

namespace oz {

struct StockEntryArgs {
    std::optional<MaterialModel> material;
};

} // namespace oz
