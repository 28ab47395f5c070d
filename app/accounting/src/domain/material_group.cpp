/*
 * Reads a material group from JSON through JsonReader, copying the product ids from a vector into
 * a QStringList one by one so that their order is kept.
 */
#include "accounting/src/domain/material_group.h"

#include "accounting/src/data/reply_values.h"
#include "core/wire/record_rules.h"

namespace oz::accounting {

MaterialGroup MaterialGroup::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "MaterialGroup");
    const std::vector<QString> productIds = reader.values<QString>("productIds");
    return {
        .id = reader.required<QString>("id"),
        .name = reader.required<QString>("name"),
        .productIds = QStringList(productIds.begin(), productIds.end()),
    };
}

} // namespace oz::accounting
