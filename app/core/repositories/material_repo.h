#pragma once
// The REST requests of stock materials and their transactions. Stateless; held by the session's
// materialRepoProvider. A reply with any status but the accepted one fails with an English text
// followed by the raw reply body. Scanned barcodes and ids go into the path as one segment.
#include "core/models/material_model.h"
#include "core/models/material_response.h"
#include "core/models/stock_transaction.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace oz {

class MaterialRepo final
{
public:
    static constexpr int kTransactionPageSize = 50;

    [[nodiscard]] QCoro::Task<std::vector<MaterialModel>> getAllMaterials() const;
    [[nodiscard]] QCoro::Task<std::vector<StockTransaction>> getTransactions() const;
    // The latest 50 transactions of one material.
    [[nodiscard]] QCoro::Task<std::vector<StockTransaction>> getMaterialTransactions(QString materialId) const;
    [[nodiscard]] QCoro::Task<MaterialModel> getMaterialById(QString materialId) const;
    [[nodiscard]] QCoro::Task<MaterialModel> getMaterialByMaterialBarcode(QString barcode) const;
    // The stock batch with that barcode and its material.
    [[nodiscard]] QCoro::Task<MaterialResponse> getTransactionByBarcode(QString barcode) const;
    [[nodiscard]] QCoro::Task<MaterialModel> createMaterial(MaterialModel material) const;
    // One request carrying every material's create body; the reply is in the same order.
    [[nodiscard]] QCoro::Task<std::vector<MaterialModel>> createMaterials(std::vector<MaterialModel> materials) const;
    // Sends the caller's field map unchanged.
    [[nodiscard]] QCoro::Task<MaterialModel> updateMaterial(QString materialId, tk::Json changes) const;
    // Only 204 is a deletion.
    [[nodiscard]] QCoro::Task<> deleteMaterial(QString materialId) const;
    [[nodiscard]] QCoro::Task<StockTransaction> stockIn(QString materialId, double quantity, std::optional<QString> notes) const;
    [[nodiscard]] QCoro::Task<StockTransaction> stockOut(QString materialId, double quantity, std::optional<QString> notes) const;
};

} // namespace oz
