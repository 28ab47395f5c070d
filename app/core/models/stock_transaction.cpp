/*
 * Converts stock movements between JSON and the record. Reading is lenient about how the
 * quantities are spelled but strict about the type, which must be a known wire name. The
 * "committed" and "consumed" values are read but not written back.
 */
#include "core/models/stock_transaction.h"

#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"

namespace oz {
namespace {

// Any value read through its text form; none when missing, null or not a number.
std::optional<double> readAnyDecimal(const JsonReader &r, std::string_view key)
{
    // This check also guards the dereference below. The number 12.5 and the text "12.5" both read
    // as 12.5.
    if (!r.has(key))
        return std::nullopt;
    return parseDecimal(jsonTextForm(*r.find(key)));
}

} // namespace

StockTransaction StockTransaction::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "StockTransaction");
    StockTransaction transaction;
    transaction.id = r.required<QString>("id");
    transaction.materialId = r.required<QString>("materialId");
    const QString type = r.required<QString>("type");
    // The type is read as plain text first so that an unknown one can be quoted in the error.
    const std::optional<TransactionType> known = transactionTypeFromWire(type.toStdString());
    if (!known)
        throw DecodeError::worded(r.path(), "type", "Unknown transaction type: " + type.toStdString());
    transaction.type = *known;
    // An unreadable quantity or balance becomes 0 and does not fail the decode.
    transaction.quantity = readAnyDecimal(r, "quantity").value_or(0.0);
    transaction.balanceAfter = readAnyDecimal(r, "balanceAfter").value_or(0.0);
    transaction.barcode = r.optional<QString>("barcode");
    transaction.notes = r.optional<QString>("notes");
    transaction.projectId = r.optional<QString>("projectId");
    transaction.createdById = r.required<QString>("createdById");
    transaction.createdAt = r.required<DateTime>("createdAt");
    transaction.taskId = r.optional<int>("taskId");
    transaction.committed = r.required<bool>("committed");
    // Stays none when absent, which remaining() counts as nothing consumed: a quantity of 10 then
    // leaves 10.
    transaction.consumed = readAnyDecimal(r, "consumed");
    return transaction;
}

tk::Json StockTransaction::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("materialId", materialId)
        .addWire("type", tk::Json(std::string(wireNameOf(type))))
        .add("quantity", quantity)
        .add("balanceAfter", balanceAfter)
        .add("barcode", barcode)
        .add("notes", notes)
        .add("projectId", projectId)
        .add("createdById", createdById)
        .add("createdAt", createdAt)
        .add("taskId", taskId)
        .take();
}

} // namespace oz
