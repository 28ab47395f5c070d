/*
 * Decodes a tax period and places it against today's local date. The status is worked out on each
 * call, not stored, so it can change overnight.
 */
#include "accounting/src/domain/tax_period.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"

namespace oz::accounting {

TaxPeriod TaxPeriod::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "TaxPeriod");
    const JsonReader span = reader.object("span");
    const std::optional<tk::JsonNode> filed = reader.find("filed");
    std::optional<TaxReturn> filedReturn;
    // A null "filed" counts like a missing one: no return yet.
    if (filed && !filed->isNull())
        filedReturn = reader.decodeWith("filed", &rowOf<TaxReturn>);
    return {
        .span = DateSpan(wireDay(span, "start"), wireDay(span, "end")),
        .dueDate = wireDay(reader, "dueDate"),
        .filed = std::move(filedReturn),
    };
}

bool TaxPeriod::hasEnded() const
{
    // Strictly before: a period ending 31 March has ended from 1 April on.
    return span.endKey() < dayKey(today());
}

bool TaxPeriod::isOverdue() const
{
    return !filed && dayKey(dueDate) < dayKey(today());
}

TaxPeriodStatus TaxPeriod::status() const
{
    return periodStatus({.filed = filed.has_value(), .ended = hasEnded(), .overdue = isOverdue()});
}

} // namespace oz::accounting
