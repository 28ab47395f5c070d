#pragma once
// The materials holder's state: every material, every stock transaction known to it, one
// loading flag shared by all operations and the failure of the last background load (the
// other operations' failures go to their callers). Materials compare by id; transactions by
// all they hold, since a reload brings a batch's new consumed figure under the same id and,
// when two loads overlap, the shared flag may already be clear.
#include "core/models/material_model.h"
#include "core/models/stock_transaction.h"
#include "states/load_phase.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace oz {

struct MaterialState final {
    struct Changes {
        std::optional<std::vector<MaterialModel>> materials;     // replaces the list
        std::optional<MaterialModel> material;                   // replaces the held one with its id, at the end
        std::optional<std::vector<StockTransaction>> transactions; // a newer copy replaces a held one in place; new ids are appended
        std::optional<StockTransaction> transaction;             // replaces the held one with its id, at the end
        std::optional<QString> error;                            // none clears the error
        std::optional<LoadPhase> listPhase;                      // replaces the list's phase
        std::optional<LoadPhase> stockPhase;                     // replaces the stock load's phase
        std::optional<std::pair<QString, LoadPhase>> materialPhase; // replaces one material's phase (by its id)
    };

    [[nodiscard]] MaterialState copyWith(bool loading, Changes changes = {}) const;
    // The held transactions of one material, in held order.
    [[nodiscard]] std::vector<StockTransaction> byMaterial(const QString &materialId) const;
    // The held material with that id, if any.
    [[nodiscard]] std::optional<MaterialModel> material(const QString &materialId) const;
    // The phase of one material's own load (loadMaterial); idle when it was never asked for.
    [[nodiscard]] LoadPhase materialPhase(const QString &materialId) const;

    std::vector<MaterialModel> materials;
    bool isLoading = false;
    std::vector<StockTransaction> transactions;
    std::optional<QString> error;
    // The material list's own load (fetchMaterials); the flag above covers every operation.
    LoadPhase listPhase;
    // The load of the materials and then every transaction (loadStock): failed only when it
    // leaves no stock movement held, which must not read as "nothing was used".
    LoadPhase stockPhase;
    // Each material's own load, by its id: the material and then its latest transactions.
    std::map<QString, LoadPhase> materialPhases;

    friend bool operator==(const MaterialState &, const MaterialState &);
};

} // namespace oz
