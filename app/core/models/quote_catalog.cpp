/*
 * Looks up products by id and formats amounts in the catalog's currency.
 */
#include "core/models/quote_catalog.h"

#include "core/models/minor_units.h"

#include <algorithm>

namespace oz {

// The pointer refers into products, so it is valid only until that vector changes; no id or an
// unknown one gives null.
const QuoteProduct *QuoteCatalog::byId(const std::optional<QString> &id) const
{
    if (!id)
        return nullptr;
    const auto found = std::find_if(products.begin(), products.end(), [&id](const QuoteProduct &product) { return product.id == *id; });
    return found == products.end() ? nullptr : &*found;
}

QString QuoteCatalog::money(qint64 minor) const
{
    return currencyCode + QLatin1Char(' ') + minorUnitsText(minor, currencyDecimals, DigitGrouping::thousands);
}

} // namespace oz
