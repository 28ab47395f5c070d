/*
 * Decodes the production section of the dashboard from JSON and derives counts from the decoded
 * lists. ProductionOverview::fromJson wraps its node in a JsonReader and passes the nested objects
 * on to the fromJson of their own record types, while plain task lists are read in place. The
 * counts are worked out from the vectors at each call, so they follow later changes to those
 * vectors and nothing is cached.
 */
#include "core/models/dashboard/production_overview.h"

#include "core/wire/record_rules.h"

#include <algorithm>

namespace oz {

namespace {

// A status that no group carries gives 0, the same answer as a group without tasks, so callers
// cannot tell the two apart.
qint64 firstGroupSize(const std::vector<TaskStatusGroup> &groups, QStringView status)
{
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [status](const TaskStatusGroup &g) { return g.status == status; });
    // With groups printing (2 tasks), waitingPrinting (3) and printing (4), asking for printing
    // gives 2.
    return group == groups.end() ? 0 : qint64(group->tasks.size());
}

} // namespace

ProductionPrinters ProductionPrinters::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProductionPrinters");
    return {.fleet = recordList<PrinterSummary>(r, "fleet"),
            .todaysSchedule = recordList<TaskSummary>(r, "todaysSchedule")};
}

qint64 ProductionPrinters::availablePrinterCount() const
{
    return std::count_if(fleet.begin(), fleet.end(), [](const PrinterSummary &printer) {
        // The comparison is case-sensitive, so a free printer with the status "Active" is not
        // counted.
        return !printer.currentTaskId && printer.status == u"active";
    });
}

ProductionQueue ProductionQueue::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProductionQueue");
    return {.statusGroups = taskStatusGroups(r, "statusGroups")};
}

qint64 ProductionQueue::waitingForPrintCount() const
{
    return firstGroupSize(statusGroups, u"waitingPrinting");
}

qint64 ProductionQueue::printingCount() const
{
    return firstGroupSize(statusGroups, u"printing");
}

ProductionLogistics ProductionLogistics::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProductionLogistics");
    return {.delivery = taskStatusGroups(r, "delivery"), .installation = taskStatusGroups(r, "installation")};
}

ProductionAttention ProductionAttention::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProductionAttention");
    return {.overrunningTasks = recordList<TaskSummary>(r, "overrunningTasks"),
            .blockedOrPausedTasks = recordList<TaskSummary>(r, "blockedOrPausedTasks")};
}

ProductionOverview ProductionOverview::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProductionOverview");
    // Braced initializers run in the order written, so of several bad keys the first in this order
    // ends the decoding.
    return {.printers = requiredRecord<ProductionPrinters>(r, "printers"),
            .productionQueue = requiredRecord<ProductionQueue>(r, "productionQueue"),
            .logistics = requiredRecord<ProductionLogistics>(r, "logistics"),
            .runsInProgress = recordList<TaskSummary>(r, "runsInProgress"),
            .attention = requiredRecord<ProductionAttention>(r, "attention"),
            .completedToday = recordList<TaskSummary>(r, "completedToday")};
}

} // namespace oz
