/*
 * Checks the rule that a sale product needs a usable code, first on the input alone and then
 * through the saving intent, which must stop at that rule and leave its result slot empty.
 */
#include "accounting/src/intents/catalog_intents.h"

#include "refusal_of.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

#include <memory>

namespace oz::accounting {
namespace {

// Valid in everything but the code, so the code alone decides the outcome.
SaleProductInput saleProductCoded(std::optional<QString> code)
{
    return {.code = std::move(code), .name = QStringLiteral("Banner 2 x 1 m"), .unit = QStringLiteral("pc"), .salePriceMinor = 4500};
}

TEST(CatalogIntents, ASaleProductNeedsACodeUnlessTheServerNumbersIt)
{
    const QString refused = QStringLiteral("Type a code, or use automatic numbering.");
    struct CodeCase {
        const char *name;
        std::optional<QString> code;
        std::optional<QString> refusal;
    };
    for (const CodeCase &each : {
             // No code and an empty code are different things: none asks the server to number the
             // product, while an empty or blank text means the user chose to type one and did not.
             // Spaces around a real code are no reason to refuse it.
             CodeCase{"numbered_by_the_server", std::nullopt, std::nullopt},
             CodeCase{"typed", QStringLiteral("BAN-01"), std::nullopt},
             CodeCase{"blank", QString(), refused},
             CodeCase{"spaces_only", QStringLiteral("   "), refused},
             CodeCase{"padded", QStringLiteral(" BAN-01 "), std::nullopt},
         }) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(saleProductRefusal(saleProductCoded(each.code)), each.refusal);
    }
}

TEST(CatalogIntents, ASaleProductRefusedStoresNothingAndNeverReachesTheBooks)
{
    // The scope has no session, so reaching the books would fail otherwise.
    tk::ProviderContainer scope;
    // The slot is shared with the intent, which puts the saved product there on success, so the
    // test can look into it afterwards.
    auto stored = std::make_shared<std::optional<SavedSaleProduct>>();
    SaleProductDraft draft{.product = saleProductCoded(QStringLiteral(" ")), .groupIds = {QStringLiteral("g1")}};
    EXPECT_EQ(refusalOf(saveSaleProduct(scope.ref(), std::move(draft), stored)),
              QStringLiteral("Type a code, or use automatic numbering."));
    // A refusal must not leave a half-made result that a caller could take for a saved product.
    EXPECT_FALSE(stored->has_value());
}

} // namespace
} // namespace oz::accounting
