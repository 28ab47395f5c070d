#pragma once
// The answer of a look-up by a stock batch's barcode: the material and the transaction (the
// batch) whose barcode was scanned.
#include "core/models/material_model.h"
#include "core/models/stock_transaction.h"

namespace oz {

struct MaterialResponse final {
    MaterialModel material;
    StockTransaction transaction;
};

} // namespace oz
