#include "accounting/src/providers/trade_providers.h"

#include "accounting/src/providers/contact_balances.h"

namespace oz::accounting {
namespace {

// A provider still loading (or failed before its first value) counts as empty.
template<class T>
const std::vector<T> &valueOrEmpty(const tk::AsyncValue<std::vector<T>> &value)
{
    static const std::vector<T> empty;
    return value.value() ? *value.value() : empty;
}

} // namespace

QHash<QString, qint64> watchContactBalances(tk::Ref ref)
{
    return contactBalances(valueOrEmpty(ref.watch(onAccountProvider)), valueOrEmpty(ref.watch(documentsProvider(true))),
                           valueOrEmpty(ref.watch(documentsProvider(false))));
}

} // namespace oz::accounting
