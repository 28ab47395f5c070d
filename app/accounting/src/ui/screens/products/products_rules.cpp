/*
 * Joins the sale products with the catalog and the material groups, by id and without changing any
 * of them. saleProductFacts() builds the lookups once; the figures and the listed rows are then
 * both computed from them through the same groupsOf() and needsReview(), which keeps the counts in
 * step with the tabs. With an empty search, the noGroups tab lists exactly active minus withGroups
 * products.
 */
#include "accounting/src/ui/screens/products/products_rules.h"

namespace oz::accounting {
namespace {

// The archived tab is the only one that lets inactive products through; a product without groups
// or with rates to review drops out of those tabs once archived.
bool saleProductPasses(const SaleProduct &product, const SaleProductFacts &facts, ProductsFilter filter)
{
    switch (filter) {
    case ProductsFilter::active:
        return product.isActive;
    case ProductsFilter::noGroups:
        return product.isActive && facts.groupsOf(product.id).isEmpty();
    case ProductsFilter::review:
        return product.isActive && facts.needsReview(product.id);
    case ProductsFilter::archived:
        return !product.isActive;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new filter isn't handled.
    return false;
}

bool saleProductSearchFinds(const SaleProduct &product, const QString &search)
{
    return search.isEmpty() || product.code.contains(search, Qt::CaseInsensitive) || product.name.contains(search, Qt::CaseInsensitive);
}

} // namespace

QStringList SaleProductFacts::groupsOf(const QString &productId) const
{
    QStringList names;
    // Looked up by name on each call, so a product linked only to groups that are gone yields an
    // empty list and counts as having no groups.
    for (const QString &id : links.value(productId)) {
        const auto found = groupNames.constFind(id);
        if (found != groupNames.cend())
            names.append(*found);
    }
    return names;
}

bool SaleProductFacts::needsReview(const QString &productId) const
{
    const auto found = catalog.constFind(productId);
    // A product with no catalog entry has nothing to review.
    return found != catalog.cend() && found->needsReview;
}

std::optional<PricingMethod> SaleProductFacts::pricingOf(const QString &productId) const
{
    const auto found = catalog.constFind(productId);
    // Empty means the product has no catalog entry, which is different from having any particular
    // pricing method.
    return found == catalog.cend() ? std::nullopt : std::optional(found->pricingMethod);
}

SaleProductFacts saleProductFacts(const std::vector<CatalogProduct> &catalog, const std::vector<MaterialGroup> &groups, TextListMap links)
{
    SaleProductFacts facts;
    facts.links = std::move(links);
    // If an id occurs twice, the later entry replaces the earlier one.
    for (const CatalogProduct &product : catalog)
        facts.catalog.insert(product.id, product);
    for (const MaterialGroup &group : groups)
        facts.groupNames.insert(group.id, group.name);
    return facts;
}

SaleProductFigures saleProductFigures(const std::vector<SaleProduct> &products, const SaleProductFacts &facts)
{
    SaleProductFigures figures;
    for (const SaleProduct &product : products) {
        if (!product.isActive) {
            ++figures.archived;
            // Archived products stop here, so they add nothing to withGroups or review. Of three
            // products, one archived and one active with a group, the figures are active 2,
            // archived 1, withGroups 1.
            continue;
        }
        ++figures.active;
        if (!facts.groupsOf(product.id).isEmpty())
            ++figures.withGroups;
        if (facts.needsReview(product.id))
            ++figures.review;
    }
    return figures;
}

std::vector<SaleProductRow> listedSaleProducts(const std::vector<SaleProduct> &products, const SaleProductFacts &facts,
                                               ProductsFilter filter, const QString &search)
{
    std::vector<SaleProductRow> rows;
    // A single pass that keeps the order of the input. The rows hold copies, so they stay valid
    // after the product list is replaced.
    for (const SaleProduct &product : products)
        if (saleProductPasses(product, facts, filter) && saleProductSearchFinds(product, search))
            rows.push_back({product, facts.pricingOf(product.id), facts.groupsOf(product.id)});
    return rows;
}

} // namespace oz::accounting
