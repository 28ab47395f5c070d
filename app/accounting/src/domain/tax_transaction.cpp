/*
 * Builds one transaction from a server reply: the reader takes the values by key, contactName is
 * the one read as optional, and the day and both amounts pass through the shared wire helpers
 * instead of a plain typed read.
 */
#include "accounting/src/domain/tax_transaction.h"

#include "accounting/src/data/reply_values.h"

namespace oz::accounting {

TaxTransaction TaxTransaction::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "TaxTransaction");
    return {
        .date = wireDay(reader, "date"),
        .number = reader.required<QString>("number"),
        .memo = reader.required<QString>("memo"),
        .contactName = reader.optional<QString>("contactName"),
        .taxCode = reader.required<QString>("taxCode"),
        .direction = reader.required<TaxDirection>("direction"),
        .net = wholeNumber(reader, "net"),
        .tax = wholeNumber(reader, "tax"),
    };
}

} // namespace oz::accounting
