/*
 * Writes the editor's document as the JSON that the save requests carry. The header's toJson calls
 * the free toJson for each line, so both levels must keep the key names the server reads.
 */
#include "accounting/src/services/document_input.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/wire_args.h"

namespace oz::accounting {

tk::Json DocumentInput::toJson() const
{
    // Starting from an explicit array makes a document without lines send an empty list instead of
    // null.
    tk::Json lineList = tk::Json::array();
    // The call is qualified because the member toJson hides the free function of the same name
    // inside this method.
    for (const DocumentLineInput &line : lines)
        lineList.push_back(accounting::toJson(line));
    // Reference, notes and terms are plain strings, so an empty one goes out as "" while an unset
    // optional goes out as null.
    return {
        {"id", optTextArg(id)},
        {"kind", std::string(nameOf(kind))},
        {"contactId", optTextArg(contactId)},
        {"issueDate", dayKey(issueDate)},
        {"dueDate", optDayArg(dueDate)},
        {"reference", reference.toStdString()},
        {"taxInclusive", taxInclusive},
        {"notes", notes.toStdString()},
        {"terms", terms.toStdString()},
        {"projectId", optTextArg(projectId)},
        {"paymentAccountId", optTextArg(paymentAccountId)},
        {"lines", std::move(lineList)},
    };
}

// Quantity, unit price and discount leave as entered, with no line amount beside them. The line's
// project is its own key and is not filled from the header's project.
tk::Json toJson(const DocumentLineInput &line)
{
    return {
        {"productId", optTextArg(line.productId)},
        {"description", line.description.toStdString()},
        {"quantity", line.quantity},
        {"unitPriceMinor", line.unitPriceMinor},
        {"discountPercent", line.discountPercent},
        {"accountId", line.accountId.toStdString()},
        {"taxCodeId", optTextArg(line.taxCodeId)},
        {"projectId", optTextArg(line.projectId)},
        {"warehouseId", optTextArg(line.warehouseId)},
    };
}

} // namespace oz::accounting
