/*
 * Turns the server's reply for a prepared tax return into records, the outer one building its
 * lines through the inner one's fromJson.
 */
#include "accounting/src/domain/vat_return_result.h"

#include "accounting/src/data/reply_values.h"

namespace oz::accounting {

ReturnLine ReturnLine::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "ReturnLine");
    // Net and tax stay optional, so a box without an amount differs from one that reports 0. The
    // two flags fall back to false when their key is absent.
    return {
        .box = reader.required<QString>("box"),
        .label = reader.required<QString>("label"),
        .net = optionalWholeNumber(reader, "net"),
        .tax = optionalWholeNumber(reader, "tax"),
        .isTotal = reader.defaulted<bool>("isTotal", false),
        .wholeUnits = reader.defaulted<bool>("wholeUnits", false),
        .section = reader.optional<QString>("section"),
    };
}

VatReturnResult VatReturnResult::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "VatReturnResult");
    return {
        .lines = reader.list("lines", [](const tk::Json &line) { return ReturnLine::fromJson(line); }),
        .outputTax = wholeNumber(reader, "outputTax"),
        .inputTax = wholeNumber(reader, "inputTax"),
    };
}

} // namespace oz::accounting
