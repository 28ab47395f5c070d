#pragma once
// The admin dashboard's printer fleet: every printer, those running a task first, then the idle
// active ones, then the rest, each with its status or task and today's utilisation.
#include "core/models/dashboard/admin_overview.h"
#include "screens/shell/overview/admin/admin_panel.h"

#include <vector>

namespace oz {

struct AdminPrinterRowLook {
    QRgb colour = 0; // light value
    QString nickname;
    QString name;
    QString status;                  // shown when the printer runs no task
    std::optional<QString> taskName; // shown after a play icon instead
    qreal fraction = 0;              // utilisation, held within 0 to 1
    QString percent;                 // "130%"
    QString toolTip;                 // "90 of 480 scheduled minutes today"
};

// Running a task (0), active without one (1), the rest (2); the server's order within a rank.
[[nodiscard]] std::vector<PrinterSummary> adminFleetOrder(std::vector<PrinterSummary> fleet);
// "3 running · 2 idle": busy printers, and active ones without a task.
[[nodiscard]] QString adminFleetTrailing(const AdminPrinters &printers);
[[nodiscard]] AdminPrinterRowLook adminPrinterRowLook(const PrinterSummary &printer);
// The bar and percentage at a row's right end, where its tip shows.
[[nodiscard]] QRectF adminPrinterUsageArea(const QRectF &row);

[[nodiscard]] AdminPanel::Empty adminFleetEmpty();
void showAdminFleet(AdminPanel &panel, const AdminPrinters &printers);

} // namespace oz
