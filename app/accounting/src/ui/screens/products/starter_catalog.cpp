/*
 * Reads a catalog file far enough to ask the user about it. readStarterCatalog() turns the bytes
 * into a StarterCatalog or nothing, and starterCatalogQuestion() words the confirmation from that
 * result and the books' currency.
 */
#include "accounting/src/ui/screens/products/starter_catalog.h"

#include <toolkit/json/json_document.h>

namespace oz::accounting {

// Bytes that do not parse and JSON of the wrong shape both give an empty result, so a caller
// cannot tell them apart.
std::optional<StarterCatalog> readStarterCatalog(const QByteArray &bytes)
{
    tk::Json json;
    try {
        json = tk::JsonDocument::parseToJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const tk::JsonParseError &) {
        return std::nullopt;
    }
    if (!json.is_object() || !json.contains("products") || !json["products"].is_array())
        return std::nullopt;
    // The count is taken here because `json` is moved into the result at the end.
    StarterCatalog file{.productCount = json["products"].size()};
    if (json.contains("_meta")) {
        const tk::Json &meta = json["_meta"];
        if (!meta.is_object())
            return std::nullopt;
        if (meta.contains("currency")) {
            if (!meta["currency"].is_string())
                return std::nullopt;
            // Upper-casing makes "eur" match books kept in "EUR".
            file.currency = QString::fromStdString(meta["currency"].get<std::string>()).toUpper();
        }
    }
    file.catalog = std::move(json);
    return file;
}

// A file that names no currency counts as the books' own. The comparison is exact, so
// `bookCurrency` has to be in upper case.
bool isForeignCatalog(const StarterCatalog &file, const QString &bookCurrency)
{
    return file.currency && *file.currency != bookCurrency;
}

ConfirmRequest starterCatalogQuestion(const StarterCatalog &file, const QString &bookCurrency)
{
    if (!isForeignCatalog(file, bookCurrency))
        return {.title = QStringLiteral("Import %1 products?").arg(file.productCount),
                .message = QStringLiteral("Products already in the catalog (same code) are updated, including their options and "
                                          "rates; new ones are added. Materials and accounts are kept."),
                .confirmLabel = QStringLiteral("Import")};
    // Holds a value here, since isForeignCatalog() is false without one.
    const QString &theirs = *file.currency;
    // No conversion takes place: for a EUR file and USD books the text reads "75 EUR becomes 75
    // USD".
    return {.title = QStringLiteral("Rates are in ") + theirs,
            .message = QStringLiteral("This catalog is priced in %1, but your books are in %2. Import the numbers as they are "
                                      "(e.g. 75 %1 becomes 75 %2)? You can adjust each product's rates afterwards.")
                           .arg(theirs, bookCurrency),
            .confirmLabel = QStringLiteral("Import as ") + bookCurrency};
}

} // namespace oz::accounting
