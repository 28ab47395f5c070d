/*
 * Checks how a pricing method is read from JSON and turned into its wire text and label. Reading
 * never fails here: whatever is not an exact wire text gives perPiece.
 */
#include "accounting/src/domain/pricing_method.h"

#include <toolkit/json/json.h>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

TEST(PricingMethodWire, ParsesOnlyTheExactWireTextsAndElsePricesPerPiece)
{
    // The texts must match in case and punctuation, and the enumerator's own name is not accepted.
    // Null and a number show that values which are not strings take the same fallback.
    const struct {
        const char *name;
        tk::Json json;
        PricingMethod expected;
    } cases[] = {
        {"per_sqm", "per_sqm", PricingMethod::perSqm},
        {"per_linear_m", "per_linear_m", PricingMethod::perLinearM},
        {"fixed", "fixed", PricingMethod::fixed},
        {"manual", "manual", PricingMethod::manual},
        {"capitals", "PER_LINEAR_M", PricingMethod::perPiece},
        {"hyphens", "per-linear-m", PricingMethod::perPiece},
        {"value_name", "perLinearM", PricingMethod::perPiece},
        {"null", nullptr, PricingMethod::perPiece},
        {"number", 3, PricingMethod::perPiece},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PricingMethodX::parse(row.json), row.expected);
    }
    EXPECT_EQ(PricingMethodX::wire(PricingMethod::perLinearM), QLatin1String("per_linear_m"));
    // Read as UTF-8 because the superscript two lies outside ASCII.
    EXPECT_EQ(PricingMethodX::label(PricingMethod::perSqm), QString::fromUtf8("Per m²"));
    EXPECT_EQ(PricingMethodX::label(PricingMethod::manual), "Priced by hand");
}

} // namespace
} // namespace oz::accounting
