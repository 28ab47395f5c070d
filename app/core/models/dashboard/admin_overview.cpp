/*
 * Decodes the administrator's section and answers the few questions that take more than reading a
 * field. AdminOverview::fromJson passes nested objects and lists down to the record decoders, each
 * of which wraps its node in a JsonReader named after the record. Defaulted fields fall back to a
 * fixed value, and checked ones are validated but not stored. Totals are worked out from the
 * decoded rows on each call, while counts such as activeCount are kept as sent.
 */
#include "core/models/dashboard/admin_overview.h"

#include "core/wire/date_time.h"
#include "core/wire/record_rules.h"

#include <algorithm>

namespace oz {

PrinterSummary PrinterSummary::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PrinterSummary");
    // scheduledMinutes gets its fallback of 480 here, which overrides the member's own initializer
    // for decoded printers. utilizationPct is read as sent, not worked out from the two minute
    // counts.
    return {.id = r.required<QString>("id"),
            .name = r.required<QString>("name"),
            .nickname = r.required<QString>("nickname"),
            .status = r.required<QString>("status"),
            .currentTaskId = r.optional<qint64>("currentTaskId"),
            .currentTaskName = r.optional<QString>("currentTaskName"),
            .workMinutesToday = r.defaulted<qint64>("workMinutesToday", 0),
            .scheduledMinutes = r.defaulted<qint64>("scheduledMinutes", 480),
            .utilizationPct = r.defaulted<qint64>("utilizationPct", 0)};
}

QString PrinterSummary::statusLabel() const
{
    // Only an active printer is split by its task: with currentTaskId 7 it is "Busy", without one
    // "Available". A printer that is offline or in maintenance keeps that label even with a task
    // id, so fewer printers may read "Busy" than busyCount() gives.
    if (status == u"active")
        return currentTaskId ? QStringLiteral("Busy") : QStringLiteral("Available");
    if (status == u"maintenance")
        return QStringLiteral("Maintenance");
    if (status == u"offline")
        return QStringLiteral("Offline");
    if (status == u"error")
        return QStringLiteral("Error");
    // Reached for an unlisted status and also for another case, such as "Active".
    return QStringLiteral("Unknown");
}

TaskStatusCount TaskStatusCount::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "TaskStatusCount");
    return {.status = r.required<QString>("status"), .count = r.defaulted<qint64>("count", 0)};
}

AdminPipeline AdminPipeline::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AdminPipeline");
    return {.statusCounts = recordList<TaskStatusCount>(r, "statusCounts"),
            .attentionCounts = recordList<TaskStatusCount>(r, "attentionCounts"),
            .overdueTaskCount = r.defaulted<qint64>("overdueTaskCount", 0)};
}

qint64 AdminPipeline::totalTasks() const
{
    // Rows of 3 and 4 give 7. Two rows with the same status both count, and attentionCounts stays
    // out.
    return sumOf(statusCounts, &TaskStatusCount::count);
}

qint64 AdminPipeline::totalAttention() const
{
    // Nothing here compares these rows with statusCounts, so adding this to totalTasks() may count
    // a task twice.
    return sumOf(attentionCounts, &TaskStatusCount::count);
}

ProjectRiskSummary ProjectRiskSummary::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProjectRiskSummary");
    return {.id = r.required<QString>("id"),
            .name = r.required<QString>("name"),
            .dueDate = r.optional<DateTime>("dueDate"),
            .clientName = r.required<QString>("clientName"),
            .totalTasks = r.defaulted<qint64>("totalTasks", 0),
            .completedTasks = r.defaulted<qint64>("completedTasks", 0),
            .progressPct = r.defaulted<qint64>("progressPct", 0)};
}

bool ProjectRiskSummary::isOverdue() const
{
    // The test for a value comes first because reading *dueDate from an empty optional is
    // undefined. The clock is read on each call, so a record that is held can turn from false to
    // true, and finished tasks make no difference.
    return dueDate && DateTime::now().isAfter(*dueDate);
}

AdminPrinters AdminPrinters::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AdminPrinters");
    return {.fleet = recordList<PrinterSummary>(r, "fleet"),
            .activeCount = r.defaulted<qint64>("activeCount", 0),
            .offlineOrMaintenanceCount = r.defaulted<qint64>("offlineOrMaintenanceCount", 0)};
}

qint64 AdminPrinters::busyCount() const
{
    // Recounts the fleet by task id each time and ignores activeCount, which comes from the JSON.
    return std::count_if(fleet.begin(), fleet.end(), [](const PrinterSummary &printer) {
        return printer.currentTaskId.has_value();
    });
}

MaterialLowStockSummary MaterialLowStockSummary::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MaterialLowStockSummary");
    MaterialLowStockSummary material{.id = r.required<QString>("id"),
                                     .name = r.required<QString>("name"),
                                     .currentStock = r.defaulted<double>("currentStock", 0),
                                     .minStockLevel = r.defaulted<double>("minStockLevel", 0),
                                     .measureType = r.required<QString>("measureType")};
    // The barcode is not kept, but a material without one fails to decode.
    r.check<QString>("barcode");
    return material;
}

StockTransactionSummary StockTransactionSummary::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "StockTransactionSummary");
    // Read ahead of the return so that id is decoded before materialId is checked; if both are
    // bad, the failure is about id.
    auto id = r.required<QString>("id");
    r.check<QString>("materialId");
    return {.id = std::move(id),
            .materialName = r.required<QString>("materialName"),
            .type = r.required<QString>("type"),
            .quantity = r.defaulted<double>("quantity", 0),
            .createdAt = r.required<DateTime>("createdAt"),
            .createdByName = r.required<QString>("createdByName")};
}

AdminMaterials AdminMaterials::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AdminMaterials");
    return {.lowStock = recordList<MaterialLowStockSummary>(r, "lowStock"),
            .recentTransactions = recordList<StockTransactionSummary>(r, "recentTransactions")};
}

AssigneeWorkloadSummary AssigneeWorkloadSummary::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AssigneeWorkloadSummary");
    // The user id is dropped after the check, so a decoded workload row carries only a name and a
    // color to tell people apart.
    r.check<QString>("userId");
    return {.name = r.required<QString>("name"),
            .colorHex = r.optional<QString>("colorHex"),
            .openTaskCount = r.defaulted<qint64>("openTaskCount", 0)};
}

AdminTeam AdminTeam::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AdminTeam");
    return {.workload = recordList<AssigneeWorkloadSummary>(r, "workload")};
}

qint64 AdminTeam::totalOpenTasks() const
{
    return sumOf(workload, &AssigneeWorkloadSummary::openTaskCount);
}

ClientSummary ClientSummary::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ClientSummary");
    return {.id = r.required<QString>("id"),
            .name = r.required<QString>("name"),
            .activeProjectCount = r.defaulted<qint64>("activeProjectCount", 0)};
}

ActivityFeedItem ActivityFeedItem::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ActivityFeedItem");
    // id and description are read first so that taskId is checked after them; the braced
    // initializer then decodes the remaining fields from left to right.
    const auto id = r.required<qint64>("id");
    auto description = r.required<QString>("description");
    r.checkOptional<qint64>("taskId");
    return {.id = id,
            .description = std::move(description),
            .taskName = r.optional<QString>("taskName"),
            .printerId = r.optional<QString>("printerId"),
            .printerName = r.optional<QString>("printerName"),
            .createdAt = r.required<DateTime>("createdAt")};
}

AdminOverview AdminOverview::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AdminOverview");
    // The four nested records are required. Braced initializers run in written order, so a bad
    // pipeline fails before printers is looked at.
    return {.pipeline = requiredRecord<AdminPipeline>(r, "pipeline"),
            .projectsAtRisk = recordList<ProjectRiskSummary>(r, "projectsAtRisk"),
            .printers = requiredRecord<AdminPrinters>(r, "printers"),
            .materials = requiredRecord<AdminMaterials>(r, "materials"),
            .team = requiredRecord<AdminTeam>(r, "team"),
            .topClients = recordList<ClientSummary>(r, "topClients"),
            .recentActivity = recordList<ActivityFeedItem>(r, "recentActivity")};
}

} // namespace oz
