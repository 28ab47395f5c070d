#include "accounting/src/intents/material_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<> saveMaterialGroup(tk::Ref ref, MaterialGroupDraft group)
{
    // Held until the call ends, so that a module closed meanwhile cannot free them under it.
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->materials().saveGroup(std::move(group.id), std::move(group.name), std::move(group.productIds));
}

QCoro::Task<> deleteMaterialGroup(tk::Ref ref, QString groupId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->materials().deleteGroup(std::move(groupId));
}

QCoro::Task<> removeMaterialUsage(tk::Ref ref, QString usageId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->materials().removeUsage(std::move(usageId));
}

} // namespace oz::accounting
