#pragma once
// The stock ledger as a table: the newest movements of one item, or of every item with an Item
// column, each with its warehouse, what caused it, its signed quantity and its value at the cost
// it moved at. The rows are the provider's, in its order; an item or warehouse no longer known
// shows as "?".
//
//   layout->addWidget(new MovementsTable(ref, product.id));   // std::nullopt: every item
#include "accounting/src/data/schema/stock_movement.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>
#include <optional>

namespace oz::accounting {

class AcAsync;
struct MovementNames;

// What the ledger calls the cause of a movement.
[[nodiscard]] QString movementSourceLabel(StockMovementSource source);

class MovementsTable final : public QWidget
{
    Q_OBJECT
public:
    MovementsTable(tk::Ref ref, std::optional<QString> productId, QWidget *parent = nullptr);
    ~MovementsTable() override;

    // Null until the movements are in.
    [[nodiscard]] AcTable<StockMovement> *table() const { return m_table; }

private:
    void render();

    tk::Ref m_ref;
    std::optional<QString> m_productId;
    std::shared_ptr<MovementNames> m_names;
    Lookups m_lookups;
    AcAsync *m_async = nullptr;
    AcTable<StockMovement> *m_table = nullptr;
};

} // namespace oz::accounting
