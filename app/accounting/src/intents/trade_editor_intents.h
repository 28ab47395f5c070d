#pragma once
// What the quote and purchase order editors both ask of the books: the settings they open with
// beside the tax code of the default account a new line posts to, and the price the books'
// rules give a product's line for a customer or supplier.
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/services/price_quote.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace oz::accounting {

struct TradeEditorDefaults {
    BookSettings settings;
    // The default tax code of the account `loadTradeEditorDefaults` was asked about, if any.
    std::optional<QString> defaultTaxCodeId;
};

// What a trade document's editor opens with: the defaults, and the stored document when one
// is edited.
template<class Bundle>
struct TradeEditorStart {
    TradeEditorDefaults defaults;
    std::optional<Bundle> bundle;
};

// The settings, then the id of the account in `role`, then the chart to find its tax code in.
[[nodiscard]] QCoro::Task<TradeEditorDefaults> loadTradeEditorDefaults(tk::Ref ref, SystemAccountRole role);

// The price of `quantity` of `productId` for the contact (none: the standard price); `purchase`
// asks the purchase price rules.
[[nodiscard]] QCoro::Task<PriceQuote> tradeLinePrice(tk::Ref ref, QString productId, std::optional<QString> contactId, double quantity,
                                                     bool purchase);

} // namespace oz::accounting
