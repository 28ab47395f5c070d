/*
 * Builds the JSON of one transaction, or of a list, from a spec in which a test names just the
 * fields it cares about. The single builder feeds both other forms: transactionOf() runs its
 * result through StockTransaction::fromJson(), and transactionListReply() collects it into the
 * bytes of a reply body, so record and reply come from the same keys.
 */
#pragma once
// Stock transactions for the materials drawer's tests, as the server sends them and as records.
#include "core/models/stock_transaction.h"

#include <toolkit/json/json.h>

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

namespace oz::test {

struct TransactionSpec {
    std::string id;
    std::string type = "stock_in";
    double quantity = 0;
    std::optional<double> consumed;
    std::optional<std::string> barcode;
    std::optional<std::string> notes;
    std::optional<int> taskId;
    std::string createdAt = "2025-03-01T10:00:00Z";
    std::string materialId = "m1";
    std::optional<std::string> projectId;
};

inline tk::Json transactionJsonOf(const TransactionSpec &spec)
{
    tk::Json json = {{"id", spec.id},
                     {"materialId", spec.materialId},
                     {"type", spec.type},
                     {"quantity", spec.quantity},
                     {"balanceAfter", 0},
                     {"createdById", "u1"},
                     {"createdAt", spec.createdAt},
                     {"committed", true}};
    // An optional left empty is left out of the JSON altogether, key included, rather than sent as
    // null or zero. A consumed of 0 that was set is still sent.
    if (spec.consumed)
        json["consumed"] = *spec.consumed;
    if (spec.barcode)
        json["barcode"] = *spec.barcode;
    if (spec.notes)
        json["notes"] = *spec.notes;
    if (spec.taskId)
        json["taskId"] = *spec.taskId;
    if (spec.projectId)
        json["projectId"] = *spec.projectId;
    return json;
}

inline StockTransaction transactionOf(const TransactionSpec &spec)
{
    return StockTransaction::fromJson(transactionJsonOf(spec));
}

inline QByteArray transactionListReply(const std::vector<TransactionSpec> &specs)
{
    tk::Json list = tk::Json::array();
    for (const TransactionSpec &spec : specs)
        list.push_back(transactionJsonOf(spec));
    return QByteArray::fromStdString(list.dump());
}

} // namespace oz::test
