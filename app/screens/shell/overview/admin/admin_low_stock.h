#pragma once
// The admin dashboard's low stock: the first six materials under their minimum, each with a bar
// of stock against the minimum, and below them the three latest stock movements.
#include "core/models/dashboard/admin_overview.h"
#include "screens/shell/overview/admin/admin_panel.h"

#include <variant>
#include <vector>

namespace oz {

struct AdminLowStockRowLook {
    QString name;
    qreal fraction = 0; // stock over the minimum; 0 without a minimum
    QString amount;     // "2.5 / 4 kilograms"
    bool empty = false; // no stock left: red instead of amber
};

struct AdminMovementLook {
    QString subject; // "Vinyl · Sam"
    QString amount;  // "+12" or "−3" (U+2212)
    bool incoming = false;
    QString ago;
};

// The last row of the panel: the heading and up to three movements.
struct AdminMovementsLook {
    std::vector<AdminMovementLook> movements;
};

using AdminLowStockLook = std::variant<AdminLowStockRowLook, AdminMovementsLook>;

inline constexpr std::size_t kAdminLowStockRows = 6;
inline constexpr std::size_t kAdminMovementRows = 3;

// A movement brings stock in when its type, in lower case, holds "in", "add" or "restock".
[[nodiscard]] bool adminMovementIsIncoming(const QString &type);
[[nodiscard]] AdminLowStockRowLook adminLowStockRowLook(const MaterialLowStockSummary &material);
[[nodiscard]] AdminMovementLook adminMovementLook(const StockTransactionSummary &transaction);
// The panel's rows: the low materials, then the movements only when there are both.
[[nodiscard]] std::vector<AdminLowStockLook> adminLowStockLooks(const AdminMaterials &materials);

[[nodiscard]] AdminPanel::Empty adminLowStockEmpty();
void showAdminLowStock(AdminPanel &panel, const AdminMaterials &materials);

} // namespace oz
