/*
 * Plain value structs nested the way the JSON is, with AdminOverview owning its parts by value
 * down to the single rows. Each struct has a static fromJson that fills it, and the other member
 * functions only read what was decoded. The decoders use designated initializers, which C++
 * requires in declaration order, so moving a member here means moving its initializer too.
 */
#pragma once
// The administrator's dashboard section: the pipeline by status, projects at risk, the printer
// fleet, materials, team workload, top clients and recent activity. Built once from JSON.
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>
#include <vector>

namespace oz {

// One printer of a fleet, as several dashboard sections list it.
struct PrinterSummary {
    QString id;
    QString name;
    QString nickname;
    QString status;
    // A value here is what counts as running a task: statusLabel() and busyCount() test it and not
    // currentTaskName.
    std::optional<qint64> currentTaskId;
    std::optional<QString> currentTaskName;
    qint64 workMinutesToday = 0;
    // Applies to a printer built without a value; fromJson passes its own fallback, so a change
    // here alone does not reach decoded printers.
    qint64 scheduledMinutes = 480;
    qint64 utilizationPct = 0;

    [[nodiscard]] static PrinterSummary fromJson(const tk::JsonNode &json);
    // "Available", "Busy", "Maintenance", "Offline", "Error" or "Unknown"; the status is
    // compared exactly.
    [[nodiscard]] QString statusLabel() const;
};

struct TaskStatusCount {
    QString status;
    qint64 count = 0;

    [[nodiscard]] static TaskStatusCount fromJson(const tk::JsonNode &json);
};

struct AdminPipeline {
    std::vector<TaskStatusCount> statusCounts;
    // A second tally in the same row shape, added up by totalAttention() and left out of
    // totalTasks().
    std::vector<TaskStatusCount> attentionCounts;
    qint64 overdueTaskCount = 0;

    [[nodiscard]] static AdminPipeline fromJson(const tk::JsonNode &json);
    [[nodiscard]] qint64 totalTasks() const;
    [[nodiscard]] qint64 totalAttention() const;
};

struct ProjectRiskSummary {
    QString id;
    QString name;
    std::optional<DateTime> dueDate;
    QString clientName;
    qint64 totalTasks = 0;
    qint64 completedTasks = 0;
    // Kept as sent and not recomputed, so 1 completed task of 4 need not read 25 here.
    qint64 progressPct = 0;

    [[nodiscard]] static ProjectRiskSummary fromJson(const tk::JsonNode &json);
    // Strictly past the due moment, by the application clock; never without a due date.
    [[nodiscard]] bool isOverdue() const;
};

struct AdminPrinters {
    std::vector<PrinterSummary> fleet;
    // This and the next count are as sent and need not agree with the rows of fleet.
    qint64 activeCount = 0;
    qint64 offlineOrMaintenanceCount = 0;

    [[nodiscard]] static AdminPrinters fromJson(const tk::JsonNode &json);
    // Printers running a task, whatever their status.
    [[nodiscard]] qint64 busyCount() const;
};

struct MaterialLowStockSummary {
    QString id;
    QString name;
    // Both levels are doubles, so fractions are possible. Nothing here checks that the stock
    // really is below the minimum.
    double currentStock = 0;
    double minStockLevel = 0;
    QString measureType;

    [[nodiscard]] static MaterialLowStockSummary fromJson(const tk::JsonNode &json);
};

struct StockTransactionSummary {
    QString id;
    QString materialName;
    QString type;
    double quantity = 0;
    DateTime createdAt;
    QString createdByName;

    [[nodiscard]] static StockTransactionSummary fromJson(const tk::JsonNode &json);
};

struct AdminMaterials {
    std::vector<MaterialLowStockSummary> lowStock;
    std::vector<StockTransactionSummary> recentTransactions;

    [[nodiscard]] static AdminMaterials fromJson(const tk::JsonNode &json);
};

struct AssigneeWorkloadSummary {
    QString name;
    // Kept as text without a check of its format, so code that draws with it has to handle both a
    // missing and a malformed color.
    std::optional<QString> colorHex;
    qint64 openTaskCount = 0;

    [[nodiscard]] static AssigneeWorkloadSummary fromJson(const tk::JsonNode &json);
};

struct AdminTeam {
    std::vector<AssigneeWorkloadSummary> workload;

    [[nodiscard]] static AdminTeam fromJson(const tk::JsonNode &json);
    [[nodiscard]] qint64 totalOpenTasks() const;
};

struct ClientSummary {
    QString id;
    QString name;
    qint64 activeProjectCount = 0;

    [[nodiscard]] static ClientSummary fromJson(const tk::JsonNode &json);
};

struct ActivityFeedItem {
    qint64 id = 0;
    QString description;
    std::optional<QString> taskName;
    // The decoder does not tie printerId to printerName, so either can be present without the
    // other.
    std::optional<QString> printerId;
    std::optional<QString> printerName;
    DateTime createdAt;

    [[nodiscard]] static ActivityFeedItem fromJson(const tk::JsonNode &json);
};

struct AdminOverview {
    AdminPipeline pipeline;
    std::vector<ProjectRiskSummary> projectsAtRisk;
    AdminPrinters printers;
    AdminMaterials materials;
    AdminTeam team;
    std::vector<ClientSummary> topClients;
    std::vector<ActivityFeedItem> recentActivity;

    [[nodiscard]] static AdminOverview fromJson(const tk::JsonNode &json);
};

} // namespace oz
