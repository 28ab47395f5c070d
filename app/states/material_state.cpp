/*
 * Derives the next state of materials and stock transactions and looks records up in it. copyWith
 * takes whole lists and batches first and single records last, so a single record overrides what
 * came with it. Equality compares transactions through sameRecord, field by field, so that a
 * changed copy of a record makes the states differ.
 */
#include "states/material_state.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace oz {
namespace {

// T's operator== decides which entries are replaced: all equal ones go, and with none equal the
// item is simply appended.
template<class T>
void replaceAtEnd(std::vector<T> &list, T item)
{
    std::erase(list, item);
    list.push_back(std::move(item));
}

// A field added to StockTransaction must join both ties, or states that differ only in it compare
// equal.
bool sameRecord(const StockTransaction &a, const StockTransaction &b)
{
    return std::tie(a.id, a.materialId, a.type, a.quantity, a.balanceAfter, a.barcode, a.notes, a.projectId, a.createdById, a.createdAt, a.taskId,
                    a.committed, a.consumed)
        == std::tie(b.id, b.materialId, b.type, b.quantity, b.balanceAfter, b.barcode, b.notes, b.projectId, b.createdById, b.createdAt, b.taskId,
                    b.committed, b.consumed);
}

} // namespace

bool operator==(const MaterialState &a, const MaterialState &b)
{
    // Order counts for transactions: the same records in another sequence make the states unequal.
    return a.isLoading == b.isLoading && a.error == b.error && a.listPhase == b.listPhase && a.stockPhase == b.stockPhase
        && a.materialPhases == b.materialPhases && a.materials == b.materials
        && std::ranges::equal(a.transactions, b.transactions, sameRecord);
}

MaterialState MaterialState::copyWith(bool loading, Changes changes) const
{
    MaterialState next = *this;
    next.isLoading = loading;
    next.error = std::move(changes.error);
    if (changes.listPhase)
        next.listPhase = std::move(*changes.listPhase);
    if (changes.stockPhase)
        next.stockPhase = std::move(*changes.stockPhase);
    // Touches the phase of one material; the phases of the others stay.
    if (changes.materialPhase)
        next.materialPhases[changes.materialPhase->first] = std::move(changes.materialPhase->second);
    if (changes.materials)
        next.materials = std::move(*changes.materials);
    if (changes.material)
        replaceAtEnd(next.materials, std::move(*changes.material));
    if (changes.transactions) {
        // Maps each id to its index, sparing a scan of the list per added record. The indexes stay
        // valid because the loop below only overwrites in place or appends.
        QHash<QString, std::size_t> positions;
        for (std::size_t position = 0; position < next.transactions.size(); ++position)
            positions.insert(next.transactions[position].id, position);
        // With A and B held, a batch of B2 (B's id), C and C2 (C's id) gives A, B2, C2: C is noted
        // at index 2, where C2 then replaces it.
        for (StockTransaction &added : *changes.transactions) {
            // The server's newer copy (a batch's balance after a later movement) wins.
            if (const auto held = positions.constFind(added.id); held != positions.constEnd()) {
                next.transactions[*held] = std::move(added);
            } else {
                // Must come before the push: the id is read before the record is moved from, and
                // the size is still the index it will get.
                positions.insert(added.id, next.transactions.size());
                next.transactions.push_back(std::move(added));
            }
        }
    }
    // Unlike a batch, which keeps held places, this moves the record to the end.
    if (changes.transaction)
        replaceAtEnd(next.transactions, std::move(*changes.transaction));
    return next;
}

std::vector<StockTransaction> MaterialState::byMaterial(const QString &materialId) const
{
    std::vector<StockTransaction> matching;
    std::ranges::copy_if(transactions, std::back_inserter(matching),
                         [&](const StockTransaction &transaction) { return transaction.materialId == materialId; });
    return matching;
}

std::optional<MaterialModel> MaterialState::material(const QString &materialId) const
{
    const auto found = std::ranges::find_if(materials, [&](const MaterialModel &held) { return held.id == materialId; });
    return found == materials.end() ? std::nullopt : std::optional<MaterialModel>(*found);
}

LoadPhase MaterialState::materialPhase(const QString &materialId) const
{
    // Uses find so that asking about an unknown material adds no entry; it reads as idle.
    const auto found = materialPhases.find(materialId);
    return found == materialPhases.end() ? LoadPhase{} : found->second;
}

} // namespace oz
