/*
 * Reads one usage record from JSON through JsonReader, with optional fields for what a record may
 * lack, and turns the creation time from its wire form into local time.
 */
#include "accounting/src/domain/material_usage.h"

#include "accounting/src/data/reply_values.h"
#include "core/wire/date_time.h"
#include "core/wire/record_rules.h"

namespace oz::accounting {

MaterialUsage MaterialUsage::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "MaterialUsage");
    // These two keys are checked as text but have no field to go to, so their values are dropped.
    reader.check<QString>("productId");
    reader.checkOptional<QString>("notes");
    return {
        .id = reader.required<QString>("id"),
        .taskId = optionalWholeNumber(reader, "taskId"),
        .taskName = reader.optional<QString>("taskName"),
        .sku = reader.required<QString>("sku"),
        .name = reader.required<QString>("name"),
        .unit = reader.required<QString>("unit"),
        .quantity = reader.required<double>("quantity"),
        .costMinor = optionalWholeNumber(reader, "costMinor"),
        .recordedBy = reader.optional<QString>("recordedBy"),
        .createdAt = reader.required<DateTime>("createdAt").toQDateTime().toLocalTime(),
    };
}

} // namespace oz::accounting
