#pragma once
// What the production dashboard shows, computed afresh from the held lists at every rebuild:
// the fleet's counts, the open print jobs, the materials that need attention, the filter chips,
// what "View All" hands the printers page, and the colours and texts of the printer and
// schedule cards. Pure: no widgets, no holders.
#include "core/models/material_model.h"
#include "core/models/printer.h"
#include "core/models/task_row.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

struct ProductionDashboardFigures {
    std::vector<Printer> availablePrinters;
    int busyPrintersCount = 0;
    int maintenancePrintersCount = 0;
    int printerCount = 0;
    int totalPrintJobs = 0;
    int printJobsInQueue = 0;
    int attentionNeededInventoryItems = 0;
};

// A printer with a job counts as busy only while its status is active.
[[nodiscard]] ProductionDashboardFigures productionDashboardFigures(const std::vector<Printer> &printers,
                                                                    const std::vector<TaskRow> &tasks,
                                                                    const std::vector<MaterialModel> &materials);

inline const QString kAllPrintersFilter = QStringLiteral("All");

struct ProductionFleetChip {
    QString label;
    int count = 0;
};

// "All" and "Available" always, "Busy" and "Maintenance" only while their count is above 0.
[[nodiscard]] std::vector<ProductionFleetChip> productionFleetChips(const ProductionDashboardFigures &figures);
// The filter "View All" opens the printers page with: none for "All", else the label in lower case.
[[nodiscard]] std::optional<QString> viewAllFilter(const QString &selectedFilter);

struct ProductionLook {
    QRgb accent;
    QRgb light;
};

// Blue while the printer has a job (whatever its status), else green when active, amber in
// maintenance, grey otherwise.
[[nodiscard]] ProductionLook productionPrinterLook(const Printer &printer);
// Green with nothing to attend to, amber otherwise.
[[nodiscard]] ProductionLook inventoryLook(int attentionNeeded);

// The progress a job line draws. No printer reports how far its job has come, so the figure is
// fixed whatever the job, and the card keeps it under "Coming Soon" where nobody reads it as
// that job's.
inline constexpr double kJobProgressPlaceholder = 0.65;

struct ProductionPrinterCardTexts {
    QString name;
    QString status;
    QString section;          // the location, or "No Section"
    std::optional<QString> job; // "Job #12" while the printer has a job
    QString jobProgress;        // "65%" beside the job, from kJobProgressPlaceholder
};
[[nodiscard]] ProductionPrinterCardTexts productionPrinterCardTexts(const Printer &printer);

struct ProductionScheduleCardTexts {
    QString badge;
    QString badgeIcon; // the status helper's icon name
    QRgb badgeColour;
    std::optional<QString> startClock; // "HH:mm" of a started, unfinished task that is not printing
    QString name;
    QString printer; // "Unassigned", the printer's name, or "Updating Printer..."
    QString time;    // "Not Started", how long ago it started, or how long it ran
};
[[nodiscard]] ProductionScheduleCardTexts productionScheduleCardTexts(const Task &task, const std::vector<Printer> &printers);

} // namespace oz
