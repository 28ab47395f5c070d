/*
 * Decodes the quotation catalog's records, from a product with its parameters to an option group
 * with its options. Each record is read through a JsonReader: the keys that identify it are
 * required, while the others fall back to a default or stay empty. Nested lists are decoded by
 * recordList with the element's type. Parameters are the only records here that are also written
 * back to JSON.
 */
#include "accounting/src/domain/catalog_product.h"

#include "core/wire/json_writer.h"
#include "core/wire/record_rules.h"

namespace oz::accounting {

CatalogParam CatalogParam::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "CatalogParam");
    // Read before the rest because the label falls back to it: {"code": "width"} alone gives the
    // label "width", the type "number" and required false.
    const QString code = r.required<QString>("code");
    return CatalogParam{.code = code,
                        .label = r.defaulted<QString>("label", code),
                        .type = r.defaulted<QString>("type", QStringLiteral("number")),
                        .required = r.defaulted<bool>("required", false)};
}

tk::Json CatalogParam::toJson() const
{
    // Writes the filled-in defaults as well, so a parameter that was read without a label goes out
    // with one.
    return JsonWriter().add("code", code).add("label", label).add("type", type).add("required", required).take();
}

CatalogProduct CatalogProduct::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "CatalogProduct");
    // Sent with every product but not kept here; checked so that a reply of another shape fails.
    r.check<QString>("code");
    r.checkOptional<QString>("unit");
    r.checkOptional<bool>("isActive");
    // Fetched as a raw node because PricingMethodX::parse does its own decoding; a product without
    // the key is priced per piece.
    const std::optional<tk::JsonNode> method = r.find("pricingMethod");
    // Kept optional so that no minimum charge stays distinct from a minimum of 0. The sale price
    // has no such state and takes a default value when missing.
    const std::optional<TruncatedInteger> minCharge = r.optional<TruncatedInteger>("minChargeMinor");
    // Of the three flags, applySmallAreaMultiplier is the one that reads as true when missing, in
    // line with its member initializer.
    return CatalogProduct{.id = r.required<QString>("id"),
                          .name = r.required<QString>("name"),
                          .category = r.optional<QString>("category"),
                          .pricingMethod = method ? PricingMethodX::parse(*method) : PricingMethod::perPiece,
                          .salePriceMinor = r.defaulted<TruncatedInteger>("salePriceMinor", {}).value,
                          .minChargeMinor = minCharge ? std::optional(minCharge->value) : std::nullopt,
                          .quoteText = r.optional<QString>("quoteText"),
                          .applySmallAreaMultiplier = r.defaulted<bool>("applySmallAreaMultiplier", true),
                          .sizeRequired = r.defaulted<bool>("sizeRequired", false),
                          .needsReview = r.defaulted<bool>("needsReview", false),
                          .params = recordList<CatalogParam>(r, "params")};
}

ProductOption ProductOption::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProductOption");
    // A missing rate must stay empty: a given rate replaces the product's base rate, so a 0 in its
    // place would make the option free.
    const std::optional<TruncatedInteger> rate = r.optional<TruncatedInteger>("rateMinor");
    return ProductOption{.id = r.required<QString>("id"),
                         .code = r.required<QString>("code"),
                         .label = r.required<QString>("label"),
                         .rateMinor = rate ? std::optional(rate->value) : std::nullopt,
                         .quoteText = r.optional<QString>("quoteText"),
                         .quoteTextValue = r.optional<QString>("quoteTextValue"),
                         .note = r.optional<QString>("note"),
                         .isDefault = r.defaulted<bool>("isDefault", false)};
}

OptionGroup OptionGroup::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "OptionGroup");
    // The group names its product by saleProductId and is not nested in CatalogProduct, so
    // matching the two is up to the caller.
    return OptionGroup{.id = r.required<QString>("id"),
                       .saleProductId = r.required<QString>("saleProductId"),
                       .code = r.required<QString>("code"),
                       .label = r.required<QString>("label"),
                       .required = r.defaulted<bool>("required", false),
                       .options = recordList<ProductOption>(r, "options")};
}

} // namespace oz::accounting
