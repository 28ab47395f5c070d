#include "states/material_state.h"

#include <QSet>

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
    if (changes.materials)
        next.materials = std::move(*changes.materials);
    if (changes.material)
        replaceAtEnd(next.materials, std::move(*changes.material));
    if (changes.transactions) {
        QSet<QString> seen;
        for (const StockTransaction &held : next.transactions)
            seen.insert(held.id);
        for (StockTransaction &added : *changes.transactions) {
            if (!seen.contains(added.id)) {
                seen.insert(added.id);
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
