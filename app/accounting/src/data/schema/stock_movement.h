#pragma once
// One change of the stock of one product in one warehouse: a signed quantity (negative
// leaves the warehouse) at a unit cost, with what caused it.
// The row of stock_movements as the books server returns it; StockMovements describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class StockMovements;

struct StockMovement : BooksRow<StockMovement, StockMovements> {
    QString id;
    QString productId;
    QString warehouseId;
    QDateTime date;
    double quantity{};
    double unitCost{};
    StockMovementSource source{};
    std::optional<QString> sourceId;
    std::optional<QString> notes;
    std::optional<QString> journalEntryId;
    QDateTime createdAt;
};

class StockMovements final : public BooksTable<StockMovements>
{
public:
    static constexpr auto kDescription = describeTable<StockMovement>(
        "stock_movements", "StockMovement",
        column("id", &StockMovement::id, primaryKey),
        column("product_id", &StockMovement::productId, constraint("REFERENCES products (id)")),
        column("warehouse_id", &StockMovement::warehouseId, constraint("REFERENCES warehouses (id)")),
        column("date", &StockMovement::date, asDay),
        column("quantity", &StockMovement::quantity),
        column("unit_cost", &StockMovement::unitCost),
        column("source", &StockMovement::source),
        column("source_id", &StockMovement::sourceId),
        column("notes", &StockMovement::notes),
        column("journal_entry_id", &StockMovement::journalEntryId),
        column("created_at", &StockMovement::createdAt, defaultsToNow));
};

} // namespace oz::accounting
