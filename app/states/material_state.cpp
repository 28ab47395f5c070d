#include "states/material_state.h"

#include <QHash>

#include <algorithm>

namespace oz {
namespace {

template<class T>
void replaceAtEnd(std::vector<T> &list, T item)
{
    std::erase(list, item);
    list.push_back(std::move(item));
}

} // namespace

MaterialState MaterialState::copyWith(bool loading, Changes changes) const
{
    MaterialState next = *this;
    next.isLoading = loading;
    next.error = std::move(changes.error);
    if (changes.materials)
        next.materials = std::move(*changes.materials);
    if (changes.material)
        replaceAtEnd(next.materials, std::move(*changes.material));
    if (changes.transactions) {
        QHash<QString, std::size_t> positions;
        for (std::size_t position = 0; position < next.transactions.size(); ++position)
            positions.insert(next.transactions[position].id, position);
        for (StockTransaction &added : *changes.transactions) {
            // The server's newer copy (a batch's balance after a later movement) wins.
            if (const auto held = positions.constFind(added.id); held != positions.constEnd()) {
                next.transactions[*held] = std::move(added);
            } else {
                positions.insert(added.id, next.transactions.size());
                next.transactions.push_back(std::move(added));
            }
        }
    }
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

} // namespace oz
