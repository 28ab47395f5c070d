/*
 * Filters, sorts and words what the material group views show, working from the arguments alone
 * and keeping no state.
 */
#include "accounting/src/ui/kit/material_group_rules.h"

#include <algorithm>

namespace oz::accounting {

std::vector<Product> materialGroupItems(const std::vector<Product> &products, const QStringList &ticked, const QString &search)
{
    const QString needle = search.toLower();
    std::vector<Product> items;
    for (const Product &product : products) {
        // Being ticked rescues an archived item only; a product that is not a stock item is
        // dropped even when ticked.
        if (product.kind != ProductKind::stock || (!product.isActive && !ticked.contains(product.id)))
            continue;
        if (needle.isEmpty() || product.name.toLower().contains(needle) || product.sku.toLower().contains(needle))
            items.push_back(product);
    }
    // A ticked "Vinyl" comes before an unticked "banner", and within each part the lowercased
    // names decide. The sort is stable, so items with equal names keep their order from the input.
    std::stable_sort(items.begin(), items.end(), [&ticked](const Product &left, const Product &right) {
        const bool leftTicked = ticked.contains(left.id);
        const bool rightTicked = ticked.contains(right.id);
        if (leftTicked != rightTicked)
            return leftTicked;
        return left.name.toLower() < right.name.toLower();
    });
    return items;
}

QString materialGroupItemsLine(const MaterialGroup &group, const QHash<QString, Product> &products)
{
    if (group.productIds.isEmpty())
        return QStringLiteral("No items");
    QStringList names;
    for (const QString &id : group.productIds)
        if (const auto found = products.constFind(id); found != products.constEnd())
            names.append(found->name);
    // A group whose ids are all unknown gives an empty line here, not "No items".
    return names.join(QStringLiteral(", "));
}

QString materialUsageTaskText(const MaterialUsage &usage)
{
    // The task id alone decides whether the task counts as live; the stored name is not consulted
    // for that.
    if (usage.taskId)
        return QStringLiteral("#") + QString::number(*usage.taskId) + QLatin1Char(' ') + usage.taskName.value_or(QString());
    return usage.taskName.value_or(QStringLiteral("Deleted task")) + QStringLiteral(" (deleted)");
}

} // namespace oz::accounting
