/*
 * Moves materials and stock transactions between the repository and one shared state. Requests
 * pass through a common wrapper that raises the loading flag and lowers it on failure; on success
 * the operation publishes its result and the lowered flag together. Lookups try the held records
 * before asking the server, and edits change a copy of the state taken after the answer. The
 * reloading variants chain a change with fresh loads, whose own failures are absorbed, so a saved
 * change is still reported as saved.
 */
#include "notifiers/material_notifier.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace oz {
namespace {

// The first match wins, and null means none. The pointer leads into the given vector, so callers
// copy the material before they publish a new state or suspend.
const MaterialModel *findMaterial(const std::vector<MaterialModel> &materials, auto matches)
{
    const auto found = std::ranges::find_if(materials, matches);
    return found == materials.end() ? nullptr : &*found;
}

} // namespace

MaterialNotifier::MaterialNotifier(std::shared_ptr<const MaterialRepo> repo)
    : StateNotifier(MaterialState{}), m_repo(std::move(repo))
{
}

template<class T>
QCoro::Task<T> MaterialNotifier::loading(QCoro::Task<T> request)
{
    setState(state().copyWith(true));
    try {
        co_return co_await tk::guarded(this, std::move(request));
    } catch (const std::exception &) {
        // Lowered before the rethrow, so callers that merely let the failure pass, such as
        // deleteMaterial, need no handler of their own to end loading.
        setState(state().copyWith(false));
        throw;
    }
}

QCoro::Task<> MaterialNotifier::fetchMaterials()
{
    // Only the list phase changes here: the flag and the error are handed over as they stand,
    // since this step has no result yet.
    setState(state().copyWith(state().isLoading, {.error = state().error, .listPhase = LoadPhase::loading()}));
    try {
        std::vector<MaterialModel> materials = co_await loading(m_repo->getAllMaterials());
        setState(state().copyWith(false, {.materials = std::move(materials), .listPhase = LoadPhase::loaded()}));
    } catch (const std::exception &error) {
        qDebug().noquote() << "[MaterialNotifier().fetchMaterials]" << error.what();
        const QString text = QString::fromUtf8(error.what());
        // The failure ends here, in the error and the phase alike. Callers that await this load
        // cannot learn of it from an exception and must read the state.
        setState(state().copyWith(false, {.error = text, .listPhase = LoadPhase::failed(text)}));
    }
}

QCoro::Task<> MaterialNotifier::fetchTransactions()
{
    try {
        std::vector<StockTransaction> transactions = co_await loading(m_repo->getTransactions());
        setState(state().copyWith(false, {.transactions = std::move(transactions)}));
    } catch (const std::exception &error) {
        qDebug().noquote() << "[MaterialNotifier().fetchTransactions]" << error.what();
        setState(state().copyWith(false, {.error = QString::fromUtf8(error.what())}));
    }
}

QCoro::Task<> MaterialNotifier::loadStock()
{
    setState(state().copyWith(state().isLoading, {.error = state().error, .stockPhase = LoadPhase::loading()}));
    auto materials = tk::guarded(this, fetchMaterials());
    co_await materials;
    auto transactions = tk::guarded(this, fetchTransactions());
    co_await transactions;
    const MaterialState &held = state();
    // Both loads absorb their failures, so the phase is worked out from what is held: it fails
    // only with an error and no transactions. With five transactions held from before, a failed
    // reload still ends as loaded, and the error is passed on beside it.
    LoadPhase phase = held.error && held.transactions.empty() ? LoadPhase::failed(*held.error) : LoadPhase::loaded();
    setState(held.copyWith(held.isLoading, {.error = held.error, .stockPhase = std::move(phase)}));
}

QCoro::Task<std::vector<StockTransaction>> MaterialNotifier::fetchMaterialTransactions(QString materialId)
{
    try {
        std::vector<StockTransaction> fetched = co_await loading(m_repo->getMaterialTransactions(materialId));
        // Copied, not moved, because the caller gets the same list back.
        setState(state().copyWith(false, {.transactions = fetched}));
        co_return fetched;
    } catch (const std::exception &error) {
        qDebug().noquote() << "[MaterialNotifier().fetchMaterialTransactions]" << error.what();
    }
    // Reached only after a failure, which is logged but not put in the state. An empty result
    // therefore means either no transactions or a failed request.
    co_return {};
}

QCoro::Task<MaterialModel> MaterialNotifier::getMaterialById(QString materialId)
{
    // The lambdas capture by value because this function is no coroutine: its parameter ends when
    // the task is returned, while the task may still be running.
    return heldOrFetched([materialId](const MaterialModel &material) { return material.id == materialId; },
                         [this, materialId] { return m_repo->getMaterialById(materialId); });
}

QCoro::Task<> MaterialNotifier::loadMaterial(QString materialId)
{
    setMaterialPhase(materialId, LoadPhase::loading());
    const tk::ErrorHandler intoPhase = [this, materialId](std::exception_ptr error) {
        qDebug().noquote() << "[MaterialNotifier().loadMaterial]" << materialId << tk::describeError(error);
        setMaterialPhase(materialId, LoadPhase::failed(tk::describeError(error)));
    };
    auto material = tk::guarded(this, getMaterialById(materialId));
    // On a failure the handler has already set the failed phase, so leaving here keeps it and asks
    // for no transactions.
    if (!co_await tk::guardedCall(std::move(material), intoPhase))
        co_return;
    auto transactions = tk::guarded(this, fetchMaterialTransactions(materialId));
    (void)co_await transactions;
    // Set even when the transactions could not be fetched, because that load absorbs its failure;
    // the material alone decides the phase.
    setMaterialPhase(materialId, LoadPhase::loaded());
}

void MaterialNotifier::setMaterialPhase(const QString &materialId, LoadPhase phase)
{
    setState(state().copyWith(state().isLoading, {.error = state().error, .materialPhase = std::pair{materialId, std::move(phase)}}));
}

QCoro::Task<MaterialModel> MaterialNotifier::fetchMaterialByMaterialBarcode(QString scanned)
{
    return heldOrFetched([scanned](const MaterialModel &material) { return material.barcode == scanned; },
                         [this, scanned] { return m_repo->getMaterialByMaterialBarcode(scanned); });
}

QCoro::Task<MaterialModel> MaterialNotifier::heldOrFetched(std::function<bool(const MaterialModel &)> matches,
                                                           std::function<QCoro::Task<MaterialModel>()> fetch)
{
    // A hit returns a copy and never calls `fetch`, so no request is made and the loading flag
    // does not move.
    if (const MaterialModel *held = findMaterial(state().materials, matches))
        co_return *held;
    MaterialModel material = co_await loading(fetch());
    setState(state().copyWith(false, {.material = material}));
    co_return material;
}

QCoro::Task<MaterialResponse> MaterialNotifier::fetchMaterialResponseByBarcode(QString scanned)
{
    const auto &held = state().transactions;
    const auto batch = std::ranges::find_if(held, [&](const StockTransaction &transaction) { return transaction.barcode == scanned; });
    if (batch != held.end()) {
        // Copied before the await: a state published meanwhile could replace the list that `held`
        // and `batch` refer to. The copy also supplies the answer if the material is found.
        const StockTransaction transaction = *batch;
        try {
            MaterialModel material = co_await getMaterialById(transaction.materialId);
            co_return MaterialResponse{.material = std::move(material), .transaction = transaction};
        } catch (const std::exception &) {
            // The batch's material is gone or unreachable: the server's answer for the barcode decides.
        }
    }
    MaterialResponse response = co_await loading(m_repo->getTransactionByBarcode(scanned));
    setState(state().copyWith(false, {.material = response.material, .transaction = response.transaction}));
    co_return response;
}

QCoro::Task<MaterialModel> MaterialNotifier::createMaterial(MaterialModel material)
{
    setState(state().copyWith(true));
    const MaterialModel *sameName = findMaterial(state().materials, [&](const MaterialModel &held) {
        // Stored names are compared without regard to case, so "Steel" matches a held "steel" and
        // the held material is returned.
        return held.storedName().compare(material.storedName(), Qt::CaseInsensitive) == 0;
    });
    if (sameName) {
        // Copied before the next line publishes a new state, because the pointer leads into the
        // current one.
        MaterialModel existing = *sameName;
        setState(state().copyWith(false));
        co_return existing;
    }
    MaterialModel created = co_await loading(m_repo->createMaterial(std::move(material)));
    setState(state().copyWith(false, {.material = created}));
    co_return created;
}

QCoro::Task<std::vector<MaterialModel>> MaterialNotifier::createMaterials(std::vector<MaterialModel> materials)
{
    if (materials.empty())
        co_return {};
    if (materials.size() == 1) {
        // A single row gets the name check and yields a list of just that material, whether it was
        // held already or newly created.
        MaterialModel created = co_await createMaterial(std::move(materials.front()));
        std::vector<MaterialModel> one;
        one.push_back(std::move(created));
        co_return one;
    }
    std::vector<MaterialModel> merged = co_await loading(m_repo->createMaterials(std::move(materials)));
    QSet<QString> createdIds;
    for (const MaterialModel &created : merged)
        createdIds.insert(created.id.value_or(QString()));
    // The server's version wins where an id is in both lists. With 4 and 5 created and 1, 2 and 4
    // held, the result is 4, 5, 1, 2.
    for (const MaterialModel &held : state().materials) {
        if (!createdIds.contains(held.id.value_or(QString())))
            merged.push_back(held);
    }
    setState(state().copyWith(false, {.materials = merged}));
    co_return merged;
}

QCoro::Task<> MaterialNotifier::updateMaterial(QString materialId, tk::Json changes)
{
    // A failure reaches the caller, so that an edit screen never reports a change that was not saved.
    MaterialModel updated = co_await loading(m_repo->updateMaterial(materialId, std::move(changes)));
    qDebug().noquote() << "[MaterialNotifier().updateMaterial]" << QString::fromStdString(updated.toJson().dump());
    MaterialState next = state().copyWith(false);
    // The server's version takes the old one's place, so the order of the list stays. If the id is
    // not held, nothing is added.
    std::ranges::replace_if(next.materials, [&](const MaterialModel &held) { return held.id == materialId; }, updated);
    setState(std::move(next));
}

QCoro::Task<> MaterialNotifier::deleteMaterial(QString materialId)
{
    // Only the server's 204 removes the material; any other answer fails to the caller.
    co_await loading(m_repo->deleteMaterial(materialId));
    MaterialState next = state().copyWith(false);
    // Removed from the copy, so that the shorter list and the lowered flag go out in one state. An
    // id that is not held removes nothing.
    std::erase_if(next.materials, [&](const MaterialModel &held) { return held.id == materialId; });
    setState(std::move(next));
}

QCoro::Task<> MaterialNotifier::deleteAndReload(QString materialId)
{
    // Keeps the refusal across the reload, since a handler cannot contain co_await. The reload
    // absorbs its own failure, so it does not take the place of the one rethrown at the end.
    std::exception_ptr refused;
    const tk::ErrorHandler keep = [&refused](std::exception_ptr error) { refused = std::move(error); };
    auto deleting = deleteMaterial(std::move(materialId));
    (void)co_await tk::guardedCall(std::move(deleting), keep);
    auto reloading = tk::guarded(this, fetchMaterials());
    co_await reloading;
    if (refused)
        std::rethrow_exception(refused);
}

template<class T>
QCoro::Task<T> MaterialNotifier::reloadingAfter(QCoro::Task<T> change)
{
    // A failed change leaves here, before the reload. Once it succeeds, its result is kept and
    // returned even if the reload fails.
    T result = co_await std::move(change);
    auto reloading = tk::guarded(this, fetchMaterials());
    co_await reloading;
    co_return result;
}

QCoro::Task<StockTransaction> MaterialNotifier::stockInAndReload(QString materialId, double quantity, std::optional<QString> notes)
{
    // The id is copied into stockIn because it is also the second argument: the order in which
    // arguments are evaluated is not fixed, so a move could leave the other one empty.
    return reloadingStockAfter(stockIn(materialId, quantity, std::move(notes)), materialId);
}

QCoro::Task<StockTransaction> MaterialNotifier::stockOutAndReload(QString materialId, QString scanned, double quantity,
                                                                  std::optional<QString> notes)
{
    // The scanned barcode is what stockOut receives; the material's id serves only to reload the
    // transactions. They are separate strings, so both can be moved.
    return reloadingStockAfter(stockOut(std::move(scanned), quantity, std::move(notes)), std::move(materialId));
}

QCoro::Task<StockTransaction> MaterialNotifier::reloadingStockAfter(QCoro::Task<StockTransaction> change, QString materialId)
{
    auto reloaded = reloadingAfter(std::move(change));
    StockTransaction recorded = co_await std::move(reloaded);
    // The holder adds the new movement, but a batch's consumed figure is the server's.
    auto transactions = tk::guarded(this, fetchMaterialTransactions(std::move(materialId)));
    (void)co_await transactions;
    co_return recorded;
}

QCoro::Task<MaterialModel> MaterialNotifier::createAndReload(MaterialModel material)
{
    return reloadingAfter(createMaterial(std::move(material)));
}

QCoro::Task<> MaterialNotifier::updateAndReload(QString materialId, tk::Json changes)
{
    // Written out instead of using reloadingAfter, which stores the change's result in a variable;
    // this change has none to store.
    auto updating = updateMaterial(std::move(materialId), std::move(changes));
    co_await updating;
    auto reloading = tk::guarded(this, fetchMaterials());
    co_await reloading;
}

QCoro::Task<StockTransaction> MaterialNotifier::stockIn(QString materialId, double quantity, std::optional<QString> notes)
{
    return recordStock(m_repo->stockIn(std::move(materialId), quantity, std::move(notes)), quantity);
}

QCoro::Task<StockTransaction> MaterialNotifier::stockOut(QString materialId, double quantity, std::optional<QString> notes)
{
    // The request carries the quantity as given; only the figure for the held stock is negated.
    // Taking 3 out of a held 10 adds -3 and leaves 7.
    return recordStock(m_repo->stockOut(std::move(materialId), quantity, std::move(notes)), -quantity);
}

QCoro::Task<StockTransaction> MaterialNotifier::recordStock(QCoro::Task<StockTransaction> request, double signedQuantity)
{
    StockTransaction transaction = co_await loading(std::move(request));
    // The new stock figure goes out in the same state as the transaction, so screens show both.
    MaterialState next = state().copyWith(false, {.transaction = transaction});
    for (MaterialModel &held : next.materials) {
        // Matched by the id in the server's transaction, not by the caller's argument, which for a
        // write-off from a batch is a barcode. If that material is not held, only the transaction
        // is published.
        if (held.id == transaction.materialId)
            held.currentStock += signedQuantity;
    }
    setState(std::move(next));
    co_return transaction;
}

} // namespace oz
