/*
 * Carries the catalog operations to the server: the reads decode lists of records or a settings
 * object, and the saves send a whole record and ignore the reply. Nothing is cached here, so every
 * call is a new request.
 */
#include "accounting/src/services/catalog_service.h"

#include "accounting/src/services/books_call.h"

#include "core/wire/json_writer.h"
#include "core/wire/record_rules.h"

namespace oz::accounting {
namespace {

// Both counts are required, so a reply lacking one is an error instead of passing for a count of
// 0.
CatalogImportCounts importCountsOf(const tk::JsonNode &json)
{
    const JsonReader r(json, "CatalogImportCounts");
    return CatalogImportCounts{.created = r.required<TruncatedInteger>("created").value,
                               .updated = r.required<TruncatedInteger>("updated").value};
}

} // namespace

QCoro::Task<std::vector<CatalogProduct>> CatalogService::products() const
{
    return m_api.call(QStringLiteral("catalog.products"), tk::Json::object(), [](const tk::JsonNode &result) {
        return recordsOf(result, "products", &CatalogProduct::fromJson);
    });
}

QCoro::Task<std::vector<OptionGroup>> CatalogService::optionGroups() const
{
    // The groups come as one flat list for the whole catalog, not nested under their products.
    return m_api.call(QStringLiteral("catalog.optionGroups"), tk::Json::object(), [](const tk::JsonNode &result) {
        return recordsOf(result, "optionGroups", &OptionGroup::fromJson);
    });
}

QCoro::Task<PricingSettings> CatalogService::pricingSettings() const
{
    return m_api.call(QStringLiteral("catalog.pricingSettings"), tk::Json::object(), &PricingSettings::fromJson);
}

QCoro::Task<> CatalogService::savePricingSettings(PricingSettings settings) const
{
    return callForNothing(m_api, QStringLiteral("catalog.savePricingSettings"), JsonWriter().add("settings", settings).take());
}

QCoro::Task<> CatalogService::savePricing(QString id, ProductPricing pricing) const
{
    // The pricing is nested under its own key beside the product's id, so their fields cannot
    // collide.
    return callForNothing(m_api, QStringLiteral("catalog.savePricing"), JsonWriter().add("id", id).add("pricing", pricing).take());
}

QCoro::Task<CatalogImportCounts> CatalogService::importCatalog(tk::Json catalog, bool allowCurrencyMismatch) const
{
    return m_api.call(
        QStringLiteral("catalog.import"),
        JsonWriter().addWire("catalog", std::move(catalog)).add("allowCurrencyMismatch", allowCurrencyMismatch).take(),
        &importCountsOf);
}

} // namespace oz::accounting
