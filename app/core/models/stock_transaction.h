#pragma once
// One stock movement of a material: a stock-in batch with its own barcode, a stock-out or an
// adjustment. Identity is the id.
#include "core/wire/date_time.h"
#include "enums/transaction_type.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include <optional>

namespace oz {

struct StockTransaction final {
    // An unknown "type" fails with "Unknown transaction type: " and the text.
    [[nodiscard]] static StockTransaction fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    // What is left of a stock-in batch: the quantity less what was consumed.
    [[nodiscard]] double remaining() const { return quantity - consumed.value_or(0.0); }

    QString id;
    QString materialId;
    TransactionType type = TransactionType::stockIn;
    double quantity = 0;
    double balanceAfter = 0;
    std::optional<QString> barcode;
    std::optional<QString> notes;
    std::optional<QString> projectId;
    QString createdById;
    DateTime createdAt;
    std::optional<int> taskId;
    bool committed = false;
    std::optional<double> consumed;

    friend bool operator==(const StockTransaction &a, const StockTransaction &b) { return a.id == b.id; }
    friend size_t qHash(const StockTransaction &transaction, size_t seed = 0) { return ::qHash(transaction.id, seed); }
};

} // namespace oz
