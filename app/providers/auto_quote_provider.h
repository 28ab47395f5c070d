#pragma once
// The quotation catalog of the session: the repository and the catalog, loaded once on first
// read and kept, loaded or failed, until sign-out rebuilds the scope. Also the reading of a
// print spec's size text in centimetres for the price preview.
#include "core/repositories/auto_quote_repo.h"

#include <toolkit/state/future_provider.h>
#include <toolkit/state/provider.h>

#include <QString>

#include <memory>
#include <optional>

namespace oz {

struct SizeCm {
    double width = 0;
    double height = 0;
    friend bool operator==(const SizeCm &, const SizeCm &) = default;
};

// "120 x 80", "1200×800mm", "1.5X2m": width and height in centimetres; none for anything else
// or a side that is not above zero.
[[nodiscard]] std::optional<SizeCm> parseSizeCm(const std::optional<QString> &text);

extern const tk::Provider<std::shared_ptr<const AutoQuoteRepo>> autoQuoteRepoProvider;
extern const tk::FutureProvider<QuoteCatalog> quoteCatalogProvider;

} // namespace oz
