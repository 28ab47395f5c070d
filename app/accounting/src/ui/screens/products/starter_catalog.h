#pragma once
// A product catalog file as the starter catalog import reads it: only enough to know it is a
// catalog, how many products it holds and which currency its rates are in. The decoded object
// itself goes to the server unchanged, keys in their order and numbers as written.
#include "accounting/src/ui/kit/ac_confirm.h"

#include <toolkit/json/json.h>

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

namespace oz::accounting {

struct StarterCatalog {
    tk::Json catalog;
    std::size_t productCount = 0;
    std::optional<QString> currency; // upper-cased; none when the file names none
};

// None unless `bytes` are one JSON object with a "products" array, and a "_meta", if any, an
// object whose "currency", if any, is a text.
[[nodiscard]] std::optional<StarterCatalog> readStarterCatalog(const QByteArray &bytes);

// Whether the file names a currency other than the books'.
[[nodiscard]] bool isForeignCatalog(const StarterCatalog &file, const QString &bookCurrency);

// The question before the import: how many products, or, for a foreign currency, whether its
// numbers are taken as amounts of the book currency.
[[nodiscard]] ConfirmRequest starterCatalogQuestion(const StarterCatalog &file, const QString &bookCurrency);

} // namespace oz::accounting
