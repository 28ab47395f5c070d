#include "accounting/src/services/catalog_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/wire_records.h"

#include "core/wire/json_writer.h"
#include "core/wire/record_rules.h"

namespace oz::accounting {

QCoro::Task<std::vector<CatalogProduct>> CatalogService::products() const
{
    auto calling = m_api.call(QStringLiteral("catalog.products"));
    const tk::Json result = co_await calling;
    co_return recordsOf<CatalogProduct>(result, "products");
}

QCoro::Task<std::vector<OptionGroup>> CatalogService::optionGroups() const
{
    auto calling = m_api.call(QStringLiteral("catalog.optionGroups"));
    const tk::Json result = co_await calling;
    co_return recordsOf<OptionGroup>(result, "optionGroups");
}

QCoro::Task<PricingSettings> CatalogService::pricingSettings() const
{
    auto calling = m_api.call(QStringLiteral("catalog.pricingSettings"));
    const tk::Json result = co_await calling;
    co_return PricingSettings::fromJson(result);
}

QCoro::Task<> CatalogService::savePricingSettings(PricingSettings settings) const
{
    auto calling = m_api.call(QStringLiteral("catalog.savePricingSettings"), JsonWriter().add("settings", settings).take());
    co_await calling;
}

QCoro::Task<> CatalogService::savePricing(QString id, ProductPricing pricing) const
{
    auto calling = m_api.call(QStringLiteral("catalog.savePricing"),
                              JsonWriter().add("id", id).add("pricing", pricing).take());
    co_await calling;
}

QCoro::Task<CatalogImportCounts> CatalogService::importCatalog(tk::Json catalog, bool allowCurrencyMismatch) const
{
    auto calling = m_api.call(
        QStringLiteral("catalog.import"),
        JsonWriter().addWire("catalog", std::move(catalog)).add("allowCurrencyMismatch", allowCurrencyMismatch).take());
    const tk::Json result = co_await calling;
    const JsonReader r(result, "CatalogImportCounts");
    co_return CatalogImportCounts{.created = r.required<TruncatedInteger>("created").value,
                                  .updated = r.required<TruncatedInteger>("updated").value};
}

} // namespace oz::accounting
