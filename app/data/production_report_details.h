#pragma once
// The production report the server computes for a period: printer counts by state, each
// printer's utilisation, maintenance downtime and print-job counts. `sample` is the placeholder
// shown until an answer arrives.
#include "core/wire/enum_names.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <vector>

namespace oz {

enum class ReportPeriod { today, thisWeek, thisMonth };

template<>
struct EnumNames<ReportPeriod> {
    static constexpr std::string_view kType = "ReportPeriod";
    static constexpr std::array<std::string_view, 3> kNames{"today", "thisWeek", "thisMonth"};
};

struct OverviewData {
    qint64 totalPrinters = 0;
    qint64 activePrinters = 0;
    qint64 idlePrinters = 0;
    qint64 maintenancePrinters = 0;
    qint64 offlinePrinters = 0;
    double averageUtilization = 0;

    [[nodiscard]] static OverviewData fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const OverviewData &, const OverviewData &) = default;
};

struct PrinterUtilizationData {
    QString printerId;
    QString name;
    double totalUtilizedHours = 0;
    double totalActiveHours = 0;
    qint64 totalPrintJobs = 0;
    double utilizationPercentage = 0;

    [[nodiscard]] static PrinterUtilizationData fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PrinterUtilizationData &, const PrinterUtilizationData &) = default;
};

struct DowntimeData {
    double totalMaintenanceMinutes = 0;
    double totalMaintenanceHours = 0;
    double averageMaintenancePerPrinter = 0;

    [[nodiscard]] static DowntimeData fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DowntimeData &, const DowntimeData &) = default;
};

struct PrintJobsOverview {
    qint64 printing = 0;
    qint64 pending = 0;
    qint64 completedToday = 0;

    [[nodiscard]] static PrintJobsOverview fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PrintJobsOverview &, const PrintJobsOverview &) = default;
};

struct ProductionReportDetails {
    OverviewData overview;
    std::vector<PrinterUtilizationData> printerUtilization; // in the order received
    DowntimeData downtimeAndIssues;
    ReportPeriod period = ReportPeriod::thisWeek;
    PrintJobsOverview printJobsOverview;

    [[nodiscard]] static ProductionReportDetails fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;
    // All zeros for this week, no printers.
    [[nodiscard]] static ProductionReportDetails sample();

    // The first five rows as the server sent them; not sorted here.
    [[nodiscard]] std::vector<PrinterUtilizationData> getTopPerformers() const;
    // The least utilised row (the last of equals) when it is below 80 percent; at most one row.
    [[nodiscard]] std::vector<PrinterUtilizationData> getUnderutilizedPrinters() const;

    friend bool operator==(const ProductionReportDetails &, const ProductionReportDetails &) = default;
};

struct ProductionReportResponse {
    bool success = false;
    QString period;      // as received, not read as a ReportPeriod
    QString generatedAt; // as received, not parsed
    ProductionReportDetails data;

    [[nodiscard]] static ProductionReportResponse fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;
};

} // namespace oz
