/*
 * Reads an on-account payment from JSON through JsonReader, taking the date and the two amounts
 * with the shared wire helpers and reducing the direction text to a flag.
 */
#include "accounting/src/domain/on_account_payment.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/enums.h"
#include "accounting/src/data/reply_values.h"
#include "core/wire/record_rules.h"

namespace oz::accounting {

OnAccountPayment OnAccountPayment::fromJson(const tk::JsonNode &json)
{
    const JsonReader reader(json, "OnAccountPayment");
    const std::optional<tk::JsonNode> direction = reader.find("direction");
    return {
        .id = reader.required<QString>("id"),
        .number = reader.required<QString>("number"),
        .received = direction && direction->isText() && direction->textValue() == nameOf(PaymentDirection::received),
        .contactId = reader.required<QString>("contactId"),
        .contactName = reader.optional<QString>("contactName"),
        .date = wireDay(reader, "date"),
        .amountMinor = wholeNumber(reader, "amountMinor"),
        .unallocatedMinor = wholeNumber(reader, "unallocatedMinor"),
        .reference = reader.optional<QString>("reference"),
    };
}

} // namespace oz::accounting
