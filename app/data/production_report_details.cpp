/*
 * Converts the production report between JSON and plain structs and picks out its best and least
 * used printers. Decoding runs from the outer response down through the details to each section,
 * every level reading its own object through a JsonReader. Encoding mirrors that path with the
 * same keys, so a key changed in one direction must be changed in the other. The two selections
 * work on the rows as they were received and return copies, leaving the report unchanged.
 */
#include "data/production_report_details.h"

#include "core/wire/json_writer.h"
#include "core/wire/record_rules.h"

#include <algorithm>

namespace oz {

namespace {

// Reads a count through TruncatedInteger and unwraps it to the plain qint64 the structs hold, so
// that all counts of this report follow one rule. The key is required; there is no fallback to
// zero.
qint64 truncated(const JsonReader &r, std::string_view key)
{
    return r.required<TruncatedInteger>(key).value;
}

} // namespace

OverviewData OverviewData::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "OverviewData");
    // Designated initializers must follow the order in which the members are declared, and they
    // are evaluated in that order. Moving a member in the struct means moving its line here.
    return {.totalPrinters = truncated(r, "totalPrinters"),
            .activePrinters = truncated(r, "activePrinters"),
            .idlePrinters = truncated(r, "idlePrinters"),
            .maintenancePrinters = truncated(r, "maintenancePrinters"),
            .offlinePrinters = truncated(r, "offlinePrinters"),
            .averageUtilization = r.required<double>("averageUtilization")};
}

tk::Json OverviewData::toJson() const
{
    return JsonWriter()
        .add("totalPrinters", totalPrinters)
        .add("activePrinters", activePrinters)
        .add("idlePrinters", idlePrinters)
        .add("maintenancePrinters", maintenancePrinters)
        .add("offlinePrinters", offlinePrinters)
        .add("averageUtilization", averageUtilization)
        .take();
}

PrinterUtilizationData PrinterUtilizationData::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PrinterUtilizationData");
    // The hours and the percentage are read as doubles and keep their fractions; only the job
    // count goes through truncated.
    return {.printerId = r.required<QString>("printerId"),
            .name = r.required<QString>("name"),
            .totalUtilizedHours = r.required<double>("totalUtilizedHours"),
            .totalActiveHours = r.required<double>("totalActiveHours"),
            .totalPrintJobs = truncated(r, "totalPrintJobs"),
            .utilizationPercentage = r.required<double>("utilizationPercentage")};
}

tk::Json PrinterUtilizationData::toJson() const
{
    return JsonWriter()
        .add("printerId", printerId)
        .add("name", name)
        .add("totalUtilizedHours", totalUtilizedHours)
        .add("totalActiveHours", totalActiveHours)
        .add("totalPrintJobs", totalPrintJobs)
        .add("utilizationPercentage", utilizationPercentage)
        .take();
}

DowntimeData DowntimeData::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "DowntimeData");
    // Minutes and hours are both taken from the reply; neither is worked out from the other, so
    // they are not checked for agreement.
    return {.totalMaintenanceMinutes = r.required<double>("totalMaintenanceMinutes"),
            .totalMaintenanceHours = r.required<double>("totalMaintenanceHours"),
            .averageMaintenancePerPrinter = r.required<double>("averageMaintenancePerPrinter")};
}

tk::Json DowntimeData::toJson() const
{
    return JsonWriter()
        .add("totalMaintenanceMinutes", totalMaintenanceMinutes)
        .add("totalMaintenanceHours", totalMaintenanceHours)
        .add("averageMaintenancePerPrinter", averageMaintenancePerPrinter)
        .take();
}

PrintJobsOverview PrintJobsOverview::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PrintJobsOverview");
    return {.printing = truncated(r, "printing"),
            .pending = truncated(r, "pending"),
            .completedToday = truncated(r, "completedToday")};
}

tk::Json PrintJobsOverview::toJson() const
{
    return JsonWriter()
        .add("printing", printing)
        .add("pending", pending)
        .add("completedToday", completedToday)
        .take();
}

ProductionReportDetails ProductionReportDetails::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProductionReportDetails");
    // Each section is required, so a report that lacks one is not accepted in part. The period is
    // read as a ReportPeriod, which limits it to the three names in EnumNames.
    return {.overview = requiredRecord<OverviewData>(r, "overview"),
            .printerUtilization = r.list("printerUtilization", &PrinterUtilizationData::fromJson),
            .downtimeAndIssues = requiredRecord<DowntimeData>(r, "downtimeAndIssues"),
            .period = r.required<ReportPeriod>("period"),
            .printJobsOverview = requiredRecord<PrintJobsOverview>(r, "printJobsOverview")};
}

tk::Json ProductionReportDetails::toJson() const
{
    // Starts as an explicit array, so that a report without printers writes an empty list instead
    // of null.
    tk::Json rows = tk::Json::array();
    for (const PrinterUtilizationData &row : printerUtilization)
        rows.push_back(row.toJson());
    // Sections that are already JSON go in through addWire, while the period is a typed value and
    // goes through add.
    return JsonWriter()
        .addWire("overview", overview.toJson())
        .addWire("printerUtilization", std::move(rows))
        .addWire("downtimeAndIssues", downtimeAndIssues.toJson())
        .add("period", period)
        .addWire("printJobsOverview", printJobsOverview.toJson())
        .take();
}

ProductionReportDetails ProductionReportDetails::sample()
{
    // Naming only the period leaves the other members at their default initializers, which are
    // zeros and an empty list.
    return {.period = ReportPeriod::thisWeek};
}

std::vector<PrinterUtilizationData> ProductionReportDetails::getTopPerformers() const
{
    // The template argument gives both sides of the comparison one type. Three rows give 3 and
    // eight give 5, so the end iterator below never passes the last row.
    const auto count = std::min<std::size_t>(printerUtilization.size(), 5);
    return {printerUtilization.begin(), printerUtilization.begin() + std::ptrdiff_t(count)};
}

std::vector<PrinterUtilizationData> ProductionReportDetails::getUnderutilizedPrinters() const
{
    // Needed before front(), which is undefined on an empty vector.
    if (printerUtilization.empty())
        return {};
    // Points into printerUtilization, which this const method does not change, so no row is copied
    // until the result is built.
    const PrinterUtilizationData *lowest = &printerUtilization.front();
    for (const PrinterUtilizationData &row : printerUtilization) {
        // True when the row is lower than or equal to the lowest so far, which is what lets the
        // last of equals win. With 70, 60 and 60 the pointer moves to the second row and then to
        // the third. Writing it as a plain less-than would return the second.
        if (!(lowest->utilizationPercentage < row.utilizationPercentage))
            lowest = &row;
    }
    // The limit itself is excluded: a lowest row at 79.9 is returned, one at exactly 80 is not.
    if (lowest->utilizationPercentage < 80)
        return {*lowest};
    return {};
}

ProductionReportResponse ProductionReportResponse::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProductionReportResponse");
    // The data section is required whatever the success flag says, so a reply with false and no
    // data does not decode. This period stays text, separate from the typed one inside data.
    return {.success = r.required<bool>("success"),
            .period = r.required<QString>("period"),
            .generatedAt = r.required<QString>("generatedAt"),
            .data = requiredRecord<ProductionReportDetails>(r, "data")};
}

tk::Json ProductionReportResponse::toJson() const
{
    return JsonWriter()
        .add("success", success)
        .add("period", period)
        .add("generatedAt", generatedAt)
        .addWire("data", data.toJson())
        .take();
}

} // namespace oz
