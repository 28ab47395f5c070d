#include "accounting/src/intents/pricing_intents.h"

#include "refusal_of.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

const ItemPriceDraft kVinylAt1200{.productId = QStringLiteral("vinyl"), .priceMinor = 1200};

TEST(PricingIntents, AnItemPriceNeedsAnItemAndAnAmount)
{
    const std::optional<QString> missing = QStringLiteral("Choose an item and enter a price.");
    struct ItemPriceCase {
        const char *name;
        ItemPriceDraft price;
        std::optional<QString> refusal;
    };
    for (const ItemPriceCase &each : {ItemPriceCase{"both", kVinylAt1200, std::nullopt},
                                      ItemPriceCase{"free_item", {.productId = QStringLiteral("vinyl"), .priceMinor = 0}, std::nullopt},
                                      ItemPriceCase{"no_item", {.priceMinor = 1200}, missing},
                                      ItemPriceCase{"amount_unreadable", {.productId = QStringLiteral("vinyl")}, missing},
                                      ItemPriceCase{"nothing", {}, missing}}) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(itemPriceRefusal(each.price), each.refusal);
    }
}

ContactPrice storedSpecial(const char *productId)
{
    ContactPrice stored;
    stored.id = QStringLiteral("cp1");
    stored.contactId = QStringLiteral("acme");
    stored.productId = QString::fromUtf8(productId);
    stored.priceMinor = 1500;
    return stored;
}

PriceListItem storedListPrice(const char *productId, double minQuantity)
{
    PriceListItem stored;
    stored.id = QStringLiteral("li1");
    stored.priceListId = QStringLiteral("trade");
    stored.productId = QString::fromUtf8(productId);
    stored.minQuantity = minQuantity;
    stored.priceMinor = 1500;
    return stored;
}

TEST(PricingIntents, APriceMovedToAnotherItemOrQuantityReplacesTheStoredOne)
{
    const std::optional<QString> special = QStringLiteral("cp1");
    struct SpecialCase {
        const char *name;
        std::optional<ContactPrice> stored;
        std::optional<QString> replaced;
    };
    for (const SpecialCase &each : {SpecialCase{"new", std::nullopt, std::nullopt},
                                    SpecialCase{"same_item_new_amount", storedSpecial("vinyl"), std::nullopt},
                                    SpecialCase{"moved_to_another_item", storedSpecial("mesh"), special}}) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(replacedContactPrice({.contactId = QStringLiteral("acme"), .price = kVinylAt1200, .stored = each.stored}), each.replaced);
    }
    const std::optional<QString> listed = QStringLiteral("li1");
    struct ListCase {
        const char *name;
        double minQuantity;
        std::optional<PriceListItem> stored;
        std::optional<QString> replaced;
    };
    for (const ListCase &each : {ListCase{"new", 1, std::nullopt, std::nullopt},
                                 ListCase{"same_item_and_quantity", 10, storedListPrice("vinyl", 10), std::nullopt},
                                 ListCase{"another_quantity", 25, storedListPrice("vinyl", 10), listed},
                                 ListCase{"another_item", 10, storedListPrice("mesh", 10), listed}}) {
        SCOPED_TRACE(each.name);
        const ListItemDraft draft{.priceListId = QStringLiteral("trade"), .price = kVinylAt1200, .minQuantity = each.minQuantity,
                                  .stored = each.stored};
        EXPECT_EQ(replacedListItem(draft), each.replaced);
    }
}

TEST(PricingIntents, ASaveRefusesAPriceWithoutAnItemBeforeReachingTheBooks)
{
    // The scope has no session, so reaching the books would fail otherwise.
    tk::ProviderContainer scope;
    const QString refusal = refusalOf(saveListItem(scope.ref(), ListItemDraft{.priceListId = QStringLiteral("trade"), .price = {.priceMinor = 100}}));
    EXPECT_EQ(refusal, QStringLiteral("Choose an item and enter a price."));
}

} // namespace
} // namespace oz::accounting
