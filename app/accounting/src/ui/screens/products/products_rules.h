#pragma once
// What the Products page lists and what its figures say, without a widget: each sale product's
// quotation pricing and material group names looked up in the catalog and group lists, the
// three figures over the active products, and the products a tab and a search leave. A link to
// a group that no longer exists names nothing.
//
//   const SaleProductFacts facts = saleProductFacts(catalog, groups, links);
//   table->setRows(listedSaleProducts(products, facts, m_tab, m_search));
#include "accounting/src/data/reply_values.h"
#include "accounting/src/intents/catalog_intents.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

enum class ProductsFilter { active, noGroups, review, archived };

// The lists the page reads beside the products, as lookups.
struct SaleProductFacts {
    QHash<QString, CatalogProduct> catalog; // by sale product id
    QHash<QString, QString> groupNames;     // by group id
    TextListMap links;                      // sale product id to its group ids

    // The names of the product's groups in link order, skipping ids of no known group.
    [[nodiscard]] QStringList groupsOf(const QString &productId) const;
    // Only a product with catalog pricing can have estimated rates.
    [[nodiscard]] bool needsReview(const QString &productId) const;
    [[nodiscard]] std::optional<PricingMethod> pricingOf(const QString &productId) const;
};

[[nodiscard]] SaleProductFacts saleProductFacts(const std::vector<CatalogProduct> &catalog, const std::vector<MaterialGroup> &groups,
                                                TextListMap links);

// Over the active products, whatever the tab and the search.
struct SaleProductFigures {
    int active = 0;
    int archived = 0;
    int withGroups = 0;
    int review = 0;

    friend bool operator==(const SaleProductFigures &, const SaleProductFigures &) = default;
};

[[nodiscard]] SaleProductFigures saleProductFigures(const std::vector<SaleProduct> &products, const SaleProductFacts &facts);

// One line of the products table: the product with what its cells show of the other lists.
struct SaleProductRow {
    SaleProduct product;
    std::optional<PricingMethod> pricing;
    QStringList groups;

    friend bool operator==(const SaleProductRow &, const SaleProductRow &) = default;
};

// The products that pass the tab and then `search` (lower case: in the code or the name, in any
// case), in the server's order.
[[nodiscard]] std::vector<SaleProductRow> listedSaleProducts(const std::vector<SaleProduct> &products, const SaleProductFacts &facts,
                                                             ProductsFilter filter, const QString &search);

} // namespace oz::accounting
