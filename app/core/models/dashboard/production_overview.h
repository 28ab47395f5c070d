#pragma once
// The production dashboard section: the fleet and today's schedule, the queue by stage,
// delivery and installation, runs in progress, attention items and today's completed tasks.
#include "core/models/dashboard/admin_overview.h"
#include "core/models/dashboard/design_overview.h"

namespace oz {

struct ProductionPrinters {
    std::vector<PrinterSummary> fleet;
    std::vector<TaskSummary> todaysSchedule;

    [[nodiscard]] static ProductionPrinters fromJson(const tk::JsonNode &json);
    // Printers with no current task whose status is exactly "active".
    [[nodiscard]] qint64 availablePrinterCount() const;
};

struct ProductionQueue {
    std::vector<TaskStatusGroup> statusGroups;

    [[nodiscard]] static ProductionQueue fromJson(const tk::JsonNode &json);
    // The size of the first group of that status; later groups of it are not added.
    [[nodiscard]] qint64 waitingForPrintCount() const;
    [[nodiscard]] qint64 printingCount() const;
};

struct ProductionLogistics {
    std::vector<TaskStatusGroup> delivery;
    std::vector<TaskStatusGroup> installation;

    [[nodiscard]] static ProductionLogistics fromJson(const tk::JsonNode &json);
    [[nodiscard]] qint64 deliveryTaskCount() const { return taskCount(delivery); }
    [[nodiscard]] qint64 installationTaskCount() const { return taskCount(installation); }
};

struct ProductionAttention {
    std::vector<TaskSummary> overrunningTasks;
    std::vector<TaskSummary> blockedOrPausedTasks;

    [[nodiscard]] static ProductionAttention fromJson(const tk::JsonNode &json);
};

struct ProductionOverview {
    ProductionPrinters printers;
    ProductionQueue productionQueue;
    ProductionLogistics logistics;
    std::vector<TaskSummary> runsInProgress;
    ProductionAttention attention;
    std::vector<TaskSummary> completedToday;

    [[nodiscard]] static ProductionOverview fromJson(const tk::JsonNode &json);
};

} // namespace oz
