/*
 * Gathers what a trade document's editor needs from the settings, reports and pricing services of
 * the books, held by shared_ptr across the awaits. The default tax code is found in steps: role to
 * account id, account id to chart entry, entry to its tax code.
 */
#include "accounting/src/intents/trade_editor_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace oz::accounting {

QCoro::Task<TradeEditorDefaults> loadTradeEditorDefaults(tk::Ref ref, SystemAccountRole role)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    TradeEditorDefaults defaults;
    defaults.settings = co_await books->settings().load();
    const QString accountId = co_await books->settings().accountIdFor(role);
    const std::vector<Account> chart = co_await books->reports().accounts();
    const auto found = std::find_if(chart.begin(), chart.end(), [&accountId](const Account &account) { return account.id == accountId; });
    // An id missing from the chart is not an error: the tax code stays unset and the settings are
    // still returned.
    if (found != chart.end())
        defaults.defaultTaxCodeId = found->defaultTaxCodeId;
    co_return defaults;
}

QCoro::Task<PriceQuote> tradeLinePrice(tk::Ref ref, QString productId, std::optional<QString> contactId, double quantity, bool purchase)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->pricing().quote(std::move(productId), std::move(contactId), quantity, purchase);
}

} // namespace oz::accounting
