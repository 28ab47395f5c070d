#pragma once
// The one holder of stock materials and stock transactions: loads them, looks materials up by
// id or barcode (held records first, then the server), creates them one by one or in a batch,
// edits and deletes them and records stock taken in and out. Every operation sets the shared
// loading flag before its request and clears it on every way out; failures reach the caller,
// except those of the background loads, which become the state's error.
// Owned by materialNotifierProvider.
#include "core/repositories/material_repo.h"
#include "states/material_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace oz {

class MaterialNotifier final : public tk::StateNotifier<MaterialState>
{
public:
    explicit MaterialNotifier(std::shared_ptr<const MaterialRepo> repo);

    // All materials in place of the held ones; a failure keeps them and sets the error.
    [[nodiscard]] QCoro::Task<> fetchMaterials();
    // All transactions merged into the held ones; a failure keeps them and sets the error.
    [[nodiscard]] QCoro::Task<> fetchTransactions();
    // The materials, then every transaction, one request after the other, with the stock phase.
    [[nodiscard]] QCoro::Task<> loadStock();
    // The latest transactions of one material, merged into the held ones; empty on a failure.
    [[nodiscard]] QCoro::Task<std::vector<StockTransaction>> fetchMaterialTransactions(QString materialId);
    [[nodiscard]] QCoro::Task<MaterialModel> getMaterialById(QString materialId);
    // One material's page: the material (held, else fetched) and then its latest transactions,
    // with the material's phase. It fails only when the material cannot be had; the failure
    // stays in the phase.
    [[nodiscard]] QCoro::Task<> loadMaterial(QString materialId);
    [[nodiscard]] QCoro::Task<MaterialModel> fetchMaterialByMaterialBarcode(QString scanned);
    // A scanned stock batch: its transaction and material.
    [[nodiscard]] QCoro::Task<MaterialResponse> fetchMaterialResponseByBarcode(QString scanned);
    // A held material of the same name, in any letter case, is returned and nothing is sent.
    [[nodiscard]] QCoro::Task<MaterialModel> createMaterial(MaterialModel material);
    // The workspace's create and edit: saved, then the list loaded again for the server's own
    // figures; a failure goes to the caller and loads nothing.
    [[nodiscard]] QCoro::Task<MaterialModel> createAndReload(MaterialModel material);
    [[nodiscard]] QCoro::Task<> updateAndReload(QString materialId, tk::Json changes);
    // One row goes through createMaterial; two or more in one request, without the name check.
    // Returns the whole new list: the created materials first, then those held before.
    [[nodiscard]] QCoro::Task<std::vector<MaterialModel>> createMaterials(std::vector<MaterialModel> materials);
    [[nodiscard]] QCoro::Task<> updateMaterial(QString materialId, tk::Json changes);
    [[nodiscard]] QCoro::Task<> deleteMaterial(QString materialId);
    // The list page's delete: the list is loaded again whatever the server answered, so it shows
    // what the server holds; a failed deletion then goes to the caller.
    [[nodiscard]] QCoro::Task<> deleteAndReload(QString materialId);
    // The returned transaction is published and its quantity added to (taken from) the held
    // material's current stock.
    [[nodiscard]] QCoro::Task<StockTransaction> stockIn(QString materialId, double quantity, std::optional<QString> notes = {});
    [[nodiscard]] QCoro::Task<StockTransaction> stockOut(QString materialId, double quantity, std::optional<QString> notes = {});
    // The workspace's receipt of a batch: recorded, then the list loaded again for the server's
    // own stock figures, and the material's transactions for its batches' consumed figures.
    [[nodiscard]] QCoro::Task<StockTransaction> stockInAndReload(QString materialId, double quantity, std::optional<QString> notes = {});
    // The workspace's write-off from a batch of the material (the batch's barcode): as a receipt.
    [[nodiscard]] QCoro::Task<StockTransaction> stockOutAndReload(QString materialId, QString scanned, double quantity,
                                                                  std::optional<QString> notes = {});

private:
    // Publishes the loading flag, awaits `request` and, when it fails, clears the flag before
    // the failure leaves. On success the caller publishes the result with the flag cleared.
    template<class T>
    [[nodiscard]] QCoro::Task<T> loading(QCoro::Task<T> request);
    // A held material that `matches`, without touching the state; else the fetched one, published.
    [[nodiscard]] QCoro::Task<MaterialModel> heldOrFetched(std::function<bool(const MaterialModel &)> matches,
                                                           std::function<QCoro::Task<MaterialModel>()> fetch);
    void setMaterialPhase(const QString &materialId, LoadPhase phase);
    // Awaits the change, then loads the list again; a failed change loads nothing.
    template<class T>
    [[nodiscard]] QCoro::Task<T> reloadingAfter(QCoro::Task<T> change);
    [[nodiscard]] QCoro::Task<StockTransaction> recordStock(QCoro::Task<StockTransaction> request, double signedQuantity);
    // Awaits the stock change, loads the list again, then the transactions of `materialId`.
    [[nodiscard]] QCoro::Task<StockTransaction> reloadingStockAfter(QCoro::Task<StockTransaction> change, QString materialId);

    std::shared_ptr<const MaterialRepo> m_repo;
};

} // namespace oz
