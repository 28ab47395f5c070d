/*
 * Writes a product's pricing as nested JSON: the product holds its option groups, and a group its
 * options. Texts are cleaned here, at the moment of writing, so the structs keep what was typed
 * and two of them can differ in blanks yet give the same JSON.
 */
#include "accounting/src/domain/product_pricing.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {
namespace {

// "  " gives none and " Glass " gives "Glass".
std::optional<QString> trimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// The code stands in untrimmed, just as it is sent under its own key.
QString labelOrCode(const QString &label, const QString &code)
{
    const QString trimmed = label.trimmed();
    return trimmed.isEmpty() ? code : trimmed;
}

} // namespace

tk::Json OptionPricing::toJson() const
{
    // The note goes out as it is held: unlike the two quote texts, a blank one is not turned into
    // none.
    return JsonWriter()
        .add("code", code)
        .add("label", labelOrCode(label, code))
        .add("rate", rate)
        .add("quoteText", trimmedOrNone(quoteText))
        .add("quoteTextValue", trimmedOrNone(quoteTextValue))
        .add("note", note)
        .add("isDefault", isDefault)
        .take();
}

tk::Json OptionGroupPricing::toJson() const
{
    return JsonWriter()
        .add("code", code)
        .add("label", labelOrCode(label, code))
        .add("required", required)
        .add("options", options)
        .take();
}

tk::Json ProductPricing::toJson() const
{
    // The method travels as its wire text, not as the enum's number, so the enum's order does not
    // reach the server.
    return JsonWriter()
        .add("pricingMethod", PricingMethodX::wire(pricingMethod).latin1())
        .add("baseRate", baseRate)
        .add("minCharge", minCharge)
        .add("quoteText", trimmedOrNone(quoteText))
        .add("category", trimmedOrNone(category))
        .add("applySmallAreaMultiplier", applySmallAreaMultiplier)
        .add("sizeRequired", sizeRequired)
        .add("needsReview", needsReview)
        .add("params", params)
        .add("optionGroups", optionGroups)
        .take();
}

} // namespace oz::accounting
