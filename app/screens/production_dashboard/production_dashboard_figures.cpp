/*
 * Works out what the production dashboard shows from the lists passed in: counts, filter chips,
 * colours and card texts. The functions keep no state and change none of their input, so the
 * caller runs them again when its data changes. productionDashboardFigures comes first, as
 * productionFleetChips reads its result; the looks and card texts can be made on their own.
 */
#include "screens/production_dashboard/production_dashboard_figures.h"

#include "core/models/task.h"
#include "core/models/task_component_helper.h"
#include "core/theme/theme_tokens.h"

#include <algorithm>

namespace oz {

ProductionDashboardFigures productionDashboardFigures(const std::vector<Printer> &printers, const std::vector<TaskRow> &tasks,
                                                      const std::vector<MaterialModel> &materials)
{
    ProductionDashboardFigures figures;
    figures.printerCount = int(printers.size());
    for (const Printer &printer : printers) {
        // The three tests are independent, so a printer adds to each figure whose test it passes,
        // and the figures need not add up to printerCount.
        if (printer.isAvailable())
            figures.availablePrinters.push_back(printer);
        if (printer.isActive() && printer.isBusy())
            ++figures.busyPrintersCount;
        if (printer.status == PrinterStatus::maintenance)
            ++figures.maintenancePrintersCount;
    }
    for (const TaskRow &task : tasks) {
        // Every row must hold a task, because it is dereferenced without a test.
        const TaskStatus status = task->status();
        // An approved task counts here and again in the queue below: two approved, one printing
        // and one blocked give 4 jobs, 2 of them in the queue.
        if (status == TaskStatus::clientApproved || status == TaskStatus::printing || status == TaskStatus::blocked)
            ++figures.totalPrintJobs;
        if (status == TaskStatus::clientApproved)
            ++figures.printJobsInQueue;
    }
    // A material that is both low and critical counts once.
    figures.attentionNeededInventoryItems = int(std::ranges::count_if(
        materials, [](const MaterialModel &material) { return material.isLowStock() || material.isCriticalStock(); }));
    return figures;
}

std::vector<ProductionFleetChip> productionFleetChips(const ProductionDashboardFigures &figures)
{
    // These two chips appear even at 0, the others only above it: 5 printers with 3 available, 1
    // busy and none in maintenance give three chips.
    std::vector<ProductionFleetChip> chips{{kAllPrintersFilter, figures.printerCount},
                                           {QStringLiteral("Available"), int(figures.availablePrinters.size())}};
    if (figures.busyPrintersCount > 0)
        chips.push_back({QStringLiteral("Busy"), figures.busyPrintersCount});
    if (figures.maintenancePrintersCount > 0)
        chips.push_back({QStringLiteral("Maintenance"), figures.maintenancePrintersCount});
    return chips;
}

// Takes a chip's label and gives the filter in lower case, "Busy" as "busy"; the chip for all
// printers gives no filter at all.
std::optional<QString> viewAllFilter(const QString &selectedFilter)
{
    if (selectedFilter == kAllPrintersFilter)
        return std::nullopt;
    return selectedFilter.toLower();
}

ProductionLook productionPrinterLook(const Printer &printer)
{
    // The order decides: a busy printer gets the primary colour whatever its other states, and
    // maintenance shows only on a printer that is neither busy nor active.
    if (printer.isBusy())
        return {colours::kPrimary, colours::kPrimarySoft};
    if (printer.isActive())
        return {colours::kSuccess, colours::kSuccessSoft};
    if (printer.status == PrinterStatus::maintenance)
        return {colours::kWarning, colours::kWarningSoft};
    return {colours::kInkFaint, colours::kSurfaceMuted};
}

ProductionLook inventoryLook(int attentionNeeded)
{
    if (attentionNeeded == 0)
        return {colours::kSuccess, colours::kSuccessSoft};
    return {colours::kWarning, colours::kWarningSoft};
}

ProductionPrinterCardTexts productionPrinterCardTexts(const Printer &printer)
{
    ProductionPrinterCardTexts texts{.name = printer.name, .status = printer.statusName(),
                                     .section = printer.location.value_or(QStringLiteral("No Section"))};
    // Without a current job, both job texts keep their default.
    if (const std::optional<int> job = printer.currentJobId()) {
        texts.job = QStringLiteral("Job #") + QString::number(*job);
        texts.jobProgress = QString::number(qRound(kJobProgressPlaceholder * 100)) + QLatin1Char('%');
    }
    return texts;
}

namespace {

// Tells a task with no printer from one whose printer id is not in the list given, for which a
// passing text is shown instead of the id.
QString schedulePrinterLabel(const Task &task, const std::vector<Printer> &printers)
{
    if (!task.printerId)
        return QStringLiteral("Unassigned");
    const auto printer = std::ranges::find(printers, *task.printerId, &Printer::id);
    return printer != printers.end() ? printer->name : QStringLiteral("Updating Printer...");
}

} // namespace

ProductionScheduleCardTexts productionScheduleCardTexts(const Task &task, const std::vector<Printer> &printers)
{
    const TaskComponentHelper helper = task.componentHelper();
    ProductionScheduleCardTexts texts{.badge = helper.label, .badgeIcon = helper.icon, .badgeColour = helper.color.rgba(),
                                      .name = task.name, .printer = schedulePrinterLabel(task, printers),
                                      // The duration text keeps blanks for absent parts; a card shows none of them.
                                      .time = helper.timeDisplay().simplified()};
    // The clock appears only between the start and the end of production, and not while the status
    // is printing. It is local time on 24 hours, such as "14:05".
    if (task.actualProductionStartTime && !task.actualProductionEndTime && task.status() != TaskStatus::printing)
        texts.startClock = task.actualProductionStartTime->toLocal().toQDateTime().toString(QStringLiteral("HH:mm"));
    return texts;
}

} // namespace oz
