#pragma once
// What the material group views show, as pure rules: the stock items a group editor lists for
// its ticked ids and search, the line of item names under a group, and how a usage record
// names its production task.
#include "accounting/src/data/schema/product.h"
#include "accounting/src/domain/material_group.h"
#include "accounting/src/domain/material_usage.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace oz::accounting {

// The stock items an editor lists: active ones, and archived ones only while ticked, whose name
// or else SKU holds `search` (any case); ticked ones first, each part by name in any case.
[[nodiscard]] std::vector<Product> materialGroupItems(const std::vector<Product> &products, const QStringList &ticked,
                                                      const QString &search);

// The names of the group's items joined with ", ", items missing from `products` left out;
// "No items" when the group names none at all.
[[nodiscard]] QString materialGroupItemsLine(const MaterialGroup &group, const QHash<QString, Product> &products);

// "#12 Banner print" for a live task; "Banner print (deleted)", or "Deleted task (deleted)"
// without a name, once the task is gone.
[[nodiscard]] QString materialUsageTaskText(const MaterialUsage &usage);

} // namespace oz::accounting
