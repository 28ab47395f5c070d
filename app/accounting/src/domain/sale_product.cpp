/*
 * Converts sale products and their materials between JSON and structs: the fromJson readers take
 * the server's records, the toJson writers build what a save sends. A product's input writes its
 * materials through their own toJson, so the whole bill travels inside the product.
 */
#include "accounting/src/domain/sale_product.h"

#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/wire_args.h"

namespace oz::accounting {

SaleProduct SaleProduct::fromJson(const tk::Json &json)
{
    // The createdAt day is decoded for its check alone; no field keeps it.
    const JsonReader reader(json, "SaleProduct");
    (void)wireDay(reader, "createdAt");
    return {
        .id = reader.required<QString>("id"),
        .code = reader.required<QString>("code"),
        .name = reader.required<QString>("name"),
        .description = reader.optional<QString>("description"),
        .unit = reader.required<QString>("unit"),
        .salePriceMinor = wholeNumber(reader, "salePriceMinor"),
        .salesAccountId = reader.optional<QString>("salesAccountId"),
        .salesTaxCodeId = reader.optional<QString>("salesTaxCodeId"),
        .isActive = reader.required<bool>("isActive"),
    };
}

SaleProductMaterial SaleProductMaterial::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "SaleProductMaterial");
    // The line order must be a number but is not kept.
    reader.check<double>("lineOrder");
    return {
        .id = reader.required<QString>("id"),
        .saleProductId = reader.required<QString>("saleProductId"),
        .productId = reader.required<QString>("productId"),
        .quantity = reader.required<double>("quantity"),
    };
}

tk::Json SaleProductMaterialInput::toJson() const
{
    return {{"productId", productId.toStdString()}, {"quantity", quantity}};
}

tk::Json SaleProductInput::toJson() const
{
    // Begun as an explicit array, so a product without materials sends an empty list.
    tk::Json materialList = tk::Json::array();
    for (const SaleProductMaterialInput &material : materials)
        materialList.push_back(material.toJson());
    // Only the code and the description are trimmed here; name and unit go out as they stand. A
    // missing code is sent as null rather than left out.
    return {
        {"id", optTextArg(id)},
        {"code", code ? trimmedTextArg(*code) : tk::Json(nullptr)},
        {"name", name.toStdString()},
        {"description", trimmedTextArg(description)},
        {"unit", unit.toStdString()},
        {"salePriceMinor", salePriceMinor},
        {"salesAccountId", optTextArg(salesAccountId)},
        {"salesTaxCodeId", optTextArg(salesTaxCodeId)},
        {"isActive", isActive},
        {"materials", std::move(materialList)},
    };
}

} // namespace oz::accounting
