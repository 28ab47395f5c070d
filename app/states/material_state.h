#pragma once
// The materials holder's state: every material, every stock transaction known to it and one
// loading flag shared by all operations. Failures never reach it; they go to the caller.
// Materials and transactions compare by id, so a published state differs from the last in its
// flag, its lists' ids or their order; every operation that changes a record changes the flag too.
#include "core/models/material_model.h"
#include "core/models/stock_transaction.h"

#include <optional>
#include <vector>

namespace oz {

struct MaterialState final {
    struct Changes {
        std::optional<std::vector<MaterialModel>> materials;     // replaces the list
        std::optional<MaterialModel> material;                   // replaces the held one with its id, at the end
        std::optional<std::vector<StockTransaction>> transactions; // appended; the earlier of one id wins
        std::optional<StockTransaction> transaction;             // replaces the held one with its id, at the end
    };

    [[nodiscard]] MaterialState copyWith(bool loading, Changes changes = {}) const;
    // The held transactions of one material, in held order.
    [[nodiscard]] std::vector<StockTransaction> byMaterial(const QString &materialId) const;

    std::vector<MaterialModel> materials;
    bool isLoading = false;
    std::vector<StockTransaction> transactions;

    friend bool operator==(const MaterialState &, const MaterialState &) = default;
};

} // namespace oz
