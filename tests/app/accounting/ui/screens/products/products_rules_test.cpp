/*
 * Checks the rules behind the products page without any widgets or requests. Products, catalog
 * pricing, material groups and product links are combined into one facts object, which the figures
 * and the filtered list both consult. The fixture's four products are chosen so that archived
 * products, deleted groups and missing pricing each change some result. The data is const and
 * shared by the tests as set up.
 */
#include "accounting/src/ui/screens/products/products_rules.h"

#include <gtest/gtest.h>

namespace oz::accounting::test {
namespace {

// The code is the id in upper case, so "ban" has the code "BAN" and searches can match on code as
// well as name.
SaleProduct productsRulesProduct(const QString &id, const QString &name, bool active = true)
{
    SaleProduct made;
    made.id = id;
    made.code = id.toUpper();
    made.name = name;
    made.isActive = active;
    return made;
}

CatalogProduct productsRulesPricing(const QString &id, PricingMethod method, bool needsReview)
{
    CatalogProduct made;
    made.id = id;
    made.pricingMethod = method;
    made.needsReview = needsReview;
    return made;
}

// Keeps the order of the rows, so comparing the ids also checks the sequence.
QStringList productsRulesIds(const std::vector<SaleProductRow> &rows)
{
    QStringList ids;
    for (const SaleProductRow &row : rows)
        ids << row.product.id;
    return ids;
}

class ProductsRules : public testing::Test
{
protected:
    // ban: two groups, one gone; dec: only a gone group; sig: no links, no pricing; old: archived.
    const std::vector<SaleProduct> products{productsRulesProduct("ban", "Banner"), productsRulesProduct("dec", "Decal"),
                                            productsRulesProduct("sig", "Sign board"), productsRulesProduct("old", "Old banner", false)};
    // "gone" is linked but is not among the groups, which is how a deleted group appears. "sig" is
    // left out of both pricing and links.
    const SaleProductFacts facts = saleProductFacts(
        {productsRulesPricing("ban", PricingMethod::perSqm, true), productsRulesPricing("dec", PricingMethod::fixed, false),
         productsRulesPricing("old", PricingMethod::perPiece, true)},
        {MaterialGroup{.id = "g1", .name = "Vinyl"}, MaterialGroup{.id = "g2", .name = "Rigid"}},
        {{"ban", {"g2", "gone", "g1"}}, {"dec", {"gone"}}, {"old", {"g1"}}});
};

TEST_F(ProductsRules, GroupsOfSkipGroupsThatNoLongerExist)
{
    // Of g2, gone and g1 only the first and last resolve, giving Rigid before Vinyl although Vinyl
    // comes first in the group list.
    EXPECT_EQ(facts.groupsOf("ban"), QStringList({"Rigid", "Vinyl"}));
    EXPECT_TRUE(facts.groupsOf("dec").isEmpty());
    EXPECT_TRUE(facts.groupsOf("sig").isEmpty());
    // A product without pricing yields no method and no review flag instead of an error.
    EXPECT_EQ(facts.pricingOf("sig"), std::nullopt);
    EXPECT_FALSE(facts.needsReview("sig"));
}

TEST_F(ProductsRules, FiguresCountOnlyTheActiveProducts)
{
    // Active are ban, dec and sig. Only ban has a live group, and only ban needs review; old has
    // both but is archived.
    const SaleProductFigures figures = saleProductFigures(products, facts);
    EXPECT_EQ(figures.active, 3);
    EXPECT_EQ(figures.archived, 1);
    EXPECT_EQ(figures.withGroups, 1) << "a product linked only to deleted groups has none";
    EXPECT_EQ(figures.review, 1) << "the archived product's estimates do not count";
    EXPECT_EQ(saleProductFigures({}, facts), SaleProductFigures{});
}

TEST_F(ProductsRules, TabsThenSearchKeepTheServersOrder)
{
    struct Case {
        const char *name;
        ProductsFilter filter;
        const char *search;
        QStringList ids;
    };
    // The tab narrows the list first: "b" would also match "Old banner", yet the active tab gives
    // only ban and sig, the latter through "board". The search text is not trimmed, so "banner "
    // finds nothing while "n b" finds "Sign board".
    const Case cases[] = {
        {"active", ProductsFilter::active, "", {"ban", "dec", "sig"}},
        {"no_groups_counts_deleted_ones_as_none", ProductsFilter::noGroups, "", {"dec", "sig"}},
        {"review_needs_catalog_pricing", ProductsFilter::review, "", {"ban"}},
        {"archived_whatever_its_flags", ProductsFilter::archived, "", {"old"}},
        {"code_or_name_in_any_case", ProductsFilter::active, "b", {"ban", "sig"}},
        {"part_of_the_code", ProductsFilter::active, "ec", {"dec"}},
        {"a_trailing_space_is_looked_for", ProductsFilter::active, "banner ", {}},
        {"inner_space", ProductsFilter::active, "n b", {"sig"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(productsRulesIds(listedSaleProducts(products, facts, c.filter, QString::fromLatin1(c.search))), c.ids);
    }
    // The rows carry pricing and group names along with the product, so the table needs no further
    // lookup; sig in row 2 has no pricing.
    const std::vector<SaleProductRow> rows = listedSaleProducts(products, facts, ProductsFilter::active, {});
    EXPECT_EQ(rows[0].pricing, PricingMethod::perSqm);
    EXPECT_EQ(rows[0].groups, QStringList({"Rigid", "Vinyl"}));
    EXPECT_EQ(rows[2].pricing, std::nullopt);
}

} // namespace
} // namespace oz::accounting::test
